#pragma once

#include "runtime/time/LocalDateTime.h"

#include <optional>

namespace kestrin::calendarlib {

using OptionalDate = std::optional<LocalDateTime>;

/// The date rules that depend on no setting. Both date utility classes offer them under their own name.
class DateArithmetic {
public:
    static constexpr int MS_BY_MINUTES = 60'000;
    static constexpr int MS_BY_HOUR = 3'600'000;
    static constexpr int MS_BY_DAY = 86'400'000;
    static constexpr int DAYS_BY_WEEK = 7;

    static constexpr int SUNDAY = 0;
    static constexpr int MONDAY = 1;
    static constexpr int TUESDAY = 2;
    static constexpr int WEDNESDAY = 3;
    static constexpr int THURSDAY = 4;
    static constexpr int FRIDAY = 5;
    static constexpr int SATURDAY = 6;

    /// The calendar days from b's date to a's date, whatever the times of day.
    static int getDaysDifference(LocalDateTime a, LocalDateTime b);
    /// The ISO 8601 week number, 1 to 53.
    static int getWeekNumber(LocalDateTime date);

    /// The same instant, or both none.
    static bool isSameDate(OptionalDate a, OptionalDate b) { return a == b; }
    /// With `midnightClosesDay`, 00:00 also counts as the day before it, if that lies in the same month.
    static bool isSameDay(OptionalDate a, OptionalDate b, bool midnightClosesDay = false);
    static bool isSameMonth(OptionalDate a, OptionalDate b);
    static bool isDayAfter(LocalDateTime a, LocalDateTime b) { return getDaysDifference(a, b) > 0; }
    static bool isDayBefore(LocalDateTime a, LocalDateTime b) { return getDaysDifference(a, b) < 0; }
    /// Whether a lies on the day after b.
    static bool isTommorow(LocalDateTime a, LocalDateTime b) { return getDaysDifference(a, b) == 1; }
    /// Whether the date lies in the first minute of its day: 00:00, or 01:00 where midnight is skipped. As
    /// the end of a range such a date closes the day before.
    static bool isSpecialFullDayDate(LocalDateTime date);
    /// -1, 0 or 1 by instant; none comes before any date.
    static int compareDates(OptionalDate a, OptionalDate b, bool sameDayIsEqual = false);

    static void removeSecondsAndMilliseconds(LocalDateTime& date);

    // Those that give a date keep the clock time.
    static LocalDateTime getLastDayOfMonth(LocalDateTime date);
    static int getLastDayOfMonthDate(LocalDateTime date) { return getLastDayOfMonth(date).date(); }
    /// The same day of the next month, or that month's last day when it is shorter.
    static LocalDateTime getNextMonthDate(LocalDateTime date);
    /// 1 January when that is a Monday to Thursday, else the Monday after it.
    static LocalDateTime getFirstDayOfYear(LocalDateTime date);
    /// The date one week later, unless that lies in the next month.
    static OptionalDate getNextSameDateInMonth(LocalDateTime date);
};

} // namespace kestrin::calendarlib
