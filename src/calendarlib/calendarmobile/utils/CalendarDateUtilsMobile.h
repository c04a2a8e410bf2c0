#pragma once

#include "calendarlib/dates/BasicDateUtils.h"
#include "runtime/text/TextCut.h"

namespace kestrin::calendarlib {

class DateRangeMobile;

/// The date arithmetic, formats and parsers of the touch calendar.
class CalendarDateUtilsMobile : public BasicDateUtils<DateRangeMobile> {
public:
    /// The last day of the date's week at 23:59:59.
    static LocalDateTime endOfWeek(LocalDateTime date)
    {
        return dayOfWeek(date, DAYS_BY_WEEK - 1).endOfDay();
    }

    /// The name of a weekday in the day bar, cut to `maxLength` characters as a reader sees them when that is
    /// above 0.
    static QString getDayHeaderDayToStringByDayNumber(int weekday, int maxLength = 0)
    {
        const QString name = dayHeaderName(weekday);
        return maxLength > 0 ? firstCharacters(name, maxLength) : name;
    }
};

} // namespace kestrin::calendarlib
