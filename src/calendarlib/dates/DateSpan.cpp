/*
 * Measures, moves and intersects a range whose two dates are public and may be taken away. start()
 * and end() raise for a missing date, and what is built on them raises too, while rangeMonthSpan()
 * tests the fields itself. An end at midnight adds no day of its own to the length in days.
 */
#include "calendarlib/dates/DateSpan.h"

#include "runtime/Error.h"

namespace kestrin::calendarlib {
namespace {

constexpr int MONTHS_BY_YEAR = 12;

LocalDateTime required(OptionalDate date)
{
    if (!date) {
        throw Error("The date range lacks its start or its end");
    }
    return *date;
}

/// 00:00 of the date's day or of a later one, with the date's own seconds and milliseconds.
LocalDateTime midnightKeepingSeconds(LocalDateTime date, int daysLater)
{
    return date.startOfDay(daysLater).plusMilliseconds(date.timeOfDay() % DateArithmetic::MS_BY_MINUTES);
}

} // namespace

DateSpan::DateSpan(OptionalDate start, OptionalDate end)
    : startDate(start ? *start : LocalDateTime::now()), endDate(end ? *end : LocalDateTime::now())
{
}

LocalDateTime DateSpan::start() const
{
    return required(startDate);
}

LocalDateTime DateSpan::end() const
{
    return required(endDate);
}

int DateSpan::getDurationInDays() const
{
    // 13 August 10:00 to 15 August 00:00 gives 2 + 0 = 2 days; an end at 00:01 would make it 3.
    return DateArithmetic::getDaysDifference(end(), start()) +
           (DateArithmetic::isSpecialFullDayDate(end()) ? 0 : 1);
}

double DateSpan::getDurationInHours(bool firstDayOnly, bool lastDayOnly) const
{
    qint64 elapsed = duration();
    if ((firstDayOnly || lastDayOnly) && DateArithmetic::isDayAfter(end(), start())) {
        // Midnight is taken with the date's own seconds so that they cancel out: 22:00:15 to
        // 00:00:15 is exactly 2 hours. When both flags are set, the first day wins.
        elapsed = firstDayOnly ? midnightKeepingSeconds(start(), 1) - start()
                               : end() - midnightKeepingSeconds(end(), 0);
    }
    return double(elapsed) / DateArithmetic::MS_BY_HOUR;
}

int DateSpan::rangeMonthSpan() const
{
    if (!startDate || !endDate) {
        return 0;
    }
    // Months count from 0, so November 2012 to February 2013 gives 1 * 12 + 1 - 10 + 1 = 4.
    return (endDate->fullYear() - startDate->fullYear()) * MONTHS_BY_YEAR + endDate->month() -
           startDate->month() + 1;
}

bool DateSpan::contains(LocalDateTime date) const
{
    return date >= start().startOfDay() && date <= end().endOfDay().plusMilliseconds(end().milliseconds());
}

void DateSpan::moveTo(LocalDateTime date)
{
    // The end has to move first, since the shift is measured from the old start.
    endDate = end().plusMilliseconds(date - start());
    startDate = date;
}

void DateSpan::defineYearRange(LocalDateTime date)
{
    defineDays(LocalDateTime(date.fullYear(), 0, 1), LocalDateTime(date.fullYear() + 1, 0, 0));
}

void DateSpan::defineDays(LocalDateTime first, LocalDateTime last)
{
    startDate = first.startOfDay();
    endDate = last.endOfDay();
}

DateSpan DateSpan::commonPart(const DateSpan& other) const
{
    LocalDateTime otherEnd = other.endDate.value_or(end());
    // A range without length at 00:00 keeps its end; pulled back a minute, it would end before its
    // own start and meet nothing.
    if (other.endDate && other.startDate != other.endDate && DateArithmetic::isSpecialFullDayDate(otherEnd)) {
        otherEnd = otherEnd.plusMilliseconds(-DateArithmetic::MS_BY_MINUTES);
    }
    return DateSpan(std::max(start(), other.startDate.value_or(start())), std::min(end(), otherEnd));
}

} // namespace kestrin::calendarlib
