#pragma once

#include "runtime/time/DateFormatter.h"

#include <map>

namespace kestrin::calendarlib {

/// The text bundle in which an application overrides the calendar's patterns and weekday names.
constexpr const char* CALENDAR_BUNDLE = "Calendar";

/// The ways in which the calendar writes a date.
enum class DateFormat {
    Date,
    CompleteDateTime,
    FullDateAndTime,
    FullDateAndTimeEuropean,
    FullMonthYear,
    FullDay,
    MonthCellDay,
    FullDayMonthYear,
    FullYear,
    Hour,
    DateRangeFirst,
    DateRangeSecond,
    DayHeaderShort,
    DayHeaderMedium,
    DayHeaderLong,
    YearMonth,
    MonthAndYear,
};

/// One formatter for each format, made on first use. It does not see later changes of the bundles.
class FormatterCache {
public:
    /// The pattern that the bundles give now, or else the built-in one.
    static QString patternOf(DateFormat format);

    QString format(DateFormat format, LocalDateTime date);
    void clear() { _formatters.clear(); }

private:
    std::map<DateFormat, DateFormatter> _formatters;
};

} // namespace kestrin::calendarlib
