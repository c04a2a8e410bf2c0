#pragma once

#include "calendarlib/dates/DateArithmetic.h"

namespace kestrin::calendarlib {

/// Two instants and the measures between them that depend on no setting. An end at 00:00 closes the day
/// before it. A caller may take either date away; an operation that needs it then raises.
class DateSpan {
public:
    /// A date that is not given is the present instant.
    explicit DateSpan(OptionalDate start = {}, OptionalDate end = {});

    OptionalDate startDate;
    OptionalDate endDate;

    /// The two dates, for the callers that need them to be there.
    LocalDateTime start() const;
    LocalDateTime end() const;

    /// False only when the end lies before the start.
    bool valid() const { return duration() >= 0; }
    /// Milliseconds; 0 when a date is missing.
    qint64 duration() const { return startDate && endDate ? *endDate - *startDate : 0; }
    void setDuration(qint64 duration) { endDate = start().plusMilliseconds(duration); }
    /// The calendar days that the range covers; 0 for a range without length at 00:00.
    int getDurationInDays() const;
    /// Elapsed hours: all of them, or only those before the first midnight or after the last.
    double getDurationInHours(bool firstDayOnly = false, bool lastDayOnly = false) const;
    /// The calendar months that the range touches; 0 when a date is missing.
    int rangeMonthSpan() const;

    /// Whether the date lies on one of the days from the start's to the end's.
    bool contains(LocalDateTime date) const;
    bool containsRange(const DateSpan& other) const
    {
        return other.start() >= start() && other.end() <= end();
    }
    bool equals(const DateSpan& other) const { return *this == other; }
    bool operator==(const DateSpan&) const = default;

    /// Keeps the duration.
    void moveTo(LocalDateTime date);
    void defineDayRange(LocalDateTime date) { defineDays(date, date); }
    void defineYearRange(LocalDateTime date);

protected:
    /// From the start of the first day to 23:59:59 of the last.
    void defineDays(LocalDateTime first, LocalDateTime last);
    /// From the later start to the earlier end, which may lie before it. An end of `other` at 00:00 counts as
    /// 23:59, and a date that `other` lacks sets no limit.
    DateSpan commonPart(const DateSpan& other) const;
};

} // namespace kestrin::calendarlib
