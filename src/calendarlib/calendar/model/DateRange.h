#pragma once

#include "calendarlib/calendar/utils/CalendarDateUtils.h"
#include "calendarlib/dates/BasicDateRange.h"

namespace kestrin::calendarlib {

/// The interval of time of calendars without touch.
class DateRange : public BasicDateRange<DateRange, CalendarDateUtils> {
public:
    using BasicDateRange::BasicDateRange;

    /// The common part, which is not `valid` when the ranges do not meet.
    DateRange intersect(const DateRange& other) const;
    /// The common part, unless it is only the instant at which a range with a length ends.
    std::optional<DateRange> getConcurrencyIntersection(const DateRange& other) const;

    /// The start, or else the end, or else the present instant as `DVDate` shifts it.
    LocalDateTime getPertinentDate() const;
};

} // namespace kestrin::calendarlib
