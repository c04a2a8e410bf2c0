#pragma once

#include "calendarlib/dates/BasicDateUtils.h"

namespace kestrin::calendarlib {

class DateRange;

/// The date arithmetic, formats and parsers of calendars without touch.
class CalendarDateUtils : public BasicDateUtils<DateRange> {
public:
    /// The last day of the date's week, at the clock time that `startOfWeek` gives.
    static LocalDateTime endOfWeek(LocalDateTime date) { return dayOfWeek(date, DAYS_BY_WEEK - 1); }

    static QString getDayHeaderDayToStringByDayNumber(int weekday) { return dayHeaderName(weekday); }
};

} // namespace kestrin::calendarlib
