/*
 * Takes dates in through `setDate`, which applies the process-wide shift, while the time setters
 * write the wrapped date directly. The setters pass down to `setHours`, filling in the larger
 * fields from the present value.
 */
#include "calendarlib/calendar/DVDate.h"

#include "calendarlib/dates/DateArithmetic.h"
#include "runtime/Error.h"

namespace kestrin::calendarlib {

DVDate::DVDate(const QString& text)
{
    const auto date = LocalDateTime::parse(text);
    if (!date) {
        throw Error("Not a date: " + text);
    }
    setDate(*date);
}

DVDate::DVDate(int year, int month, int date, int hours, int minutes, int seconds, int milliseconds)
    : DVDate(LocalDateTime(year, month, date, hours, minutes, seconds, milliseconds))
{
}

void DVDate::setDate(LocalDateTime date)
{
    // With a shift of 2, 10:00 is stored as 08:00. A later change of `diffTimezone` does not touch
    // dates already taken in.
    _date = date.plusMilliseconds(-qint64(diffTimezone) * DateArithmetic::MS_BY_HOUR);
}

qint64 DVDate::setHours(int hours, int minutes, int seconds, int milliseconds)
{
    _date.setHours(hours, minutes, seconds, milliseconds);
    return getTime();
}

qint64 DVDate::setMinutes(int minutes, int seconds, int milliseconds)
{
    return setHours(hours(), minutes, seconds, milliseconds);
}

qint64 DVDate::setSeconds(int seconds, int milliseconds)
{
    return setMinutes(minutes(), seconds, milliseconds);
}

} // namespace kestrin::calendarlib
