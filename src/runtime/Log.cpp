/*
 * Cuts each question mark and what follows, up to the next blank, before logging.
 */
#include "runtime/Log.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace kestrin {
namespace {

// Debug lines stay off by default.
Q_LOGGING_CATEGORY(kestrinLog, "kestrin", QtInfoMsg)

} // namespace

void debugLog(const QString& line)
{
    static const QRegularExpression query(R"(\?\S+)");
    qCDebug(kestrinLog).noquote() << QString(line).remove(query);
}

} // namespace kestrin
