#pragma once

#include "calendarlib/dates/DateArithmetic.h"
#include "calendarlib/dates/DateTexts.h"
#include "calendarlib/dates/FormatterCache.h"

namespace kestrin::calendarlib {

/// The body of the touch and the desktop date utilities. Each instantiates it with its own range class and so
/// has a first weekday and formatters of its own.
template <class Range>
class BasicDateUtils : public DateArithmetic, public DateTexts {
public:
    static constexpr int DAY_DATE_SHORT_FORMAT = 0;
    static constexpr int DAY_DATE_MEDIUM_FORMAT = 1;
    static constexpr int DAY_DATE_LONG_FORMAT = 2;

    /// The weekday that opens a week, for the whole process.
    static inline int FIRST_DAY_OF_WEEK = MONDAY;

    /// The place of the date's weekday in its week, 0 to 6.
    static int getDateDayIndex(LocalDateTime date)
    {
        return (date.day() - FIRST_DAY_OF_WEEK + DAYS_BY_WEEK) % DAYS_BY_WEEK;
    }

    /// The first day of the date's week. The hour stays; minutes, seconds and milliseconds are 0.
    static LocalDateTime startOfWeek(LocalDateTime date) { return dayOfWeek(date, 0); }
    /// The fourth day of the date's week, at the clock time of the week's first day.
    static LocalDateTime middleOfWeek(LocalDateTime date)
    {
        return startOfWeek(date).plusDays(DAYS_BY_WEEK / 2);
    }

    /// Makes each formatter read its pattern from the bundles again at its next use.
    static void resetFormatters() { _formatters.clear(); }

    static QString getDateToString(LocalDateTime date) { return format(DateFormat::Date, date); }
    static QString getCompleteDateTimeToString(LocalDateTime date)
    {
        return format(DateFormat::CompleteDateTime, date);
    }
    static QString getFullDateAndTimeToString(LocalDateTime date)
    {
        return format(DateFormat::FullDateAndTime, date);
    }
    static QString getFullDateAndTimeToEuropeanString(LocalDateTime date)
    {
        return format(DateFormat::FullDateAndTimeEuropean, date);
    }
    static QString getMonthCellDayToString(LocalDateTime date)
    {
        return format(DateFormat::MonthCellDay, date);
    }
    static QString getFullDayMonthYearToString(LocalDateTime date)
    {
        return format(DateFormat::FullDayMonthYear, date);
    }
    static QString getFullYearToString(LocalDateTime date) { return format(DateFormat::FullYear, date); }
    static QString getHourToString(LocalDateTime date) { return format(DateFormat::Hour, date); }
    static QString getYearMonthToString(LocalDateTime date) { return format(DateFormat::YearMonth, date); }
    static QString getMonthAndYearToString(LocalDateTime date)
    {
        return format(DateFormat::MonthAndYear, date);
    }

    static QString getDayHeaderDateToString(LocalDateTime date, int kind = DAY_DATE_SHORT_FORMAT)
    {
        switch (kind) {
        case DAY_DATE_MEDIUM_FORMAT:
            return format(DateFormat::DayHeaderMedium, date);
        case DAY_DATE_LONG_FORMAT:
            return format(DateFormat::DayHeaderLong, date);
        default:
            return format(DateFormat::DayHeaderShort, date);
        }
    }

    /// A week's title, such as "13-19 August 2012".
    static QString getDateRangeToString(const Range& range)
    {
        return format(DateFormat::DateRangeFirst, range.start()) +
               format(DateFormat::DateRangeSecond, range.end());
    }

protected:
    /// The date's full hour on the day at that place of its week.
    static LocalDateTime dayOfWeek(LocalDateTime date, int index)
    {
        return {date.fullYear(), date.month(), date.date() - getDateDayIndex(date) + index, date.hours()};
    }

private:
    static QString format(DateFormat format, LocalDateTime date) { return _formatters.format(format, date); }

    static inline FormatterCache _formatters;
};

} // namespace kestrin::calendarlib
