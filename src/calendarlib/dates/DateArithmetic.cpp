/*
 * Works out calendar rules on two bases: day numbers for distances between dates, and dates built
 * from fields that may run past their month and carry. The tests for the same day, the same month
 * and the order accept missing dates. Nothing is stored between calls.
 */
#include "calendarlib/dates/DateArithmetic.h"

#include <QDate>

namespace kestrin::calendarlib {
namespace {

/// The clock time of `date` on another day, whose fields may carry.
LocalDateTime onDay(LocalDateTime date, int month, int dayOfMonth)
{
    return {date.fullYear(), month, dayOfMonth, 0, 0, 0, date.timeOfDay()};
}

} // namespace

int DateArithmetic::getDaysDifference(LocalDateTime a, LocalDateTime b)
{
    return a.dayNumber() - b.dayNumber();
}

int DateArithmetic::getWeekNumber(LocalDateTime date)
{
    return QDate(1970, 1, 1).addDays(date.dayNumber()).weekNumber();
}

bool DateArithmetic::isSameDay(OptionalDate a, OptionalDate b, bool midnightClosesDay)
{
    if (!a || !b) {
        return false;
    }
    const int days = std::abs(getDaysDifference(*a, *b));
    // With the flag, 14 August 09:00 and 15 August 00:00 match; 31 August and 1 September 00:00 do
    // not, as their months differ.
    return days == 0 ||
           (midnightClosesDay && days == 1 && isSameMonth(a, b) && isSpecialFullDayDate(std::max(*a, *b)));
}

bool DateArithmetic::isSameMonth(OptionalDate a, OptionalDate b)
{
    return a && b && a->month() == b->month() && a->fullYear() == b->fullYear();
}

bool DateArithmetic::isSpecialFullDayDate(LocalDateTime date)
{
    return isDayAfter(date, date.plusMilliseconds(-MS_BY_MINUTES));
}

int DateArithmetic::compareDates(OptionalDate a, OptionalDate b, bool sameDayIsEqual)
{
    if (a == b || (sameDayIsEqual && isSameDay(a, b))) {
        return 0;
    }
    return a < b ? -1 : 1;
}

void DateArithmetic::removeSecondsAndMilliseconds(LocalDateTime& date)
{
    date = date.plusMilliseconds(-(date.timeOfDay() % MS_BY_MINUTES));
}

LocalDateTime DateArithmetic::getLastDayOfMonth(LocalDateTime date)
{
    // Day 0 of the next month carries back to the last day of this one.
    return onDay(date, date.month() + 1, 0);
}

LocalDateTime DateArithmetic::getNextMonthDate(LocalDateTime date)
{
    // The earlier candidate wins: 31 January 2012 carries to 2 March, but the next month's end is
    // 29 February, so the result is 29 February.
    return std::min(onDay(date, date.month() + 1, date.date()), onDay(date, date.month() + 2, 0));
}

LocalDateTime DateArithmetic::getFirstDayOfYear(LocalDateTime date)
{
    const LocalDateTime newYear = onDay(date, 0, 1);
    const int weekday = newYear.day();
    if (weekday >= MONDAY && weekday <= THURSDAY) {
        return newYear;
    }
    // From a Friday, (1 - 5 + 7) % 7 = 3 days lead to 4 January.
    return newYear.plusDays((MONDAY - weekday + DAYS_BY_WEEK) % DAYS_BY_WEEK);
}

OptionalDate DateArithmetic::getNextSameDateInMonth(LocalDateTime date)
{
    const LocalDateTime next = date.plusDays(DAYS_BY_WEEK);
    return isSameMonth(date, next) ? OptionalDate(next) : std::nullopt;
}

} // namespace kestrin::calendarlib
