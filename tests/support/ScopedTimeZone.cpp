/*
 * Switches the TZ variable of the process, makes the C library read it again, and puts the earlier
 * value back at the end.
 */
#include "support/ScopedTimeZone.h"

#include "runtime/Error.h"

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
    // A null value means that TZ was unset, which differs from set but empty.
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

} // namespace kestrin
