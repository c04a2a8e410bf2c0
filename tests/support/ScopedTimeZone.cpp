#include "support/ScopedTimeZone.h"

#include "runtime/Error.h"
#include "runtime/time/DateFormatter.h"

#include <QTimeZone>

#include <ctime>

namespace kestrin {

ScopedTimeZone::ScopedTimeZone(const char* zone) : _previous(qgetenv("TZ"))
{
    // The C library would quietly fall back to universal time.
    if (!QTimeZone(zone).isValid()) {
        throw Error(QString("The time zone %1 is not installed").arg(zone));
    }
    qputenv("TZ", zone);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (_previous.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", _previous);
    }
    tzset();
}

LocalDateTime at(const QString& text)
{
    return LocalDateTime::parse(QString(text).replace('-', '/')).value();
}

void PrintTo(const LocalDateTime& value, std::ostream* out)
{
    *out << DateFormatter("YYYY-MM-DD JJ:NN:SS.QQQ").format(value).toStdString();
}

} // namespace kestrin
