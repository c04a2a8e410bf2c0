#pragma once

#include "calendarlib/calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarlib/dates/BasicDateRange.h"

namespace kestrin::calendarlib {

/// The touch calendar's interval of time: the range of an item, of a selection, or of the days on show.
class DateRangeMobile : public BasicDateRange<DateRangeMobile, CalendarDateUtilsMobile> {
public:
    using BasicDateRange::BasicDateRange;

    /// A date that is given stands in for the range's own.
    int getDurationInDays(OptionalDate from = {}, OptionalDate to = {}) const;
    /// Goes by whole days; with `excludeEndInstant` the very instant of the end is outside.
    bool contains(LocalDateTime date, bool excludeEndInstant = false) const;

    /// The common part, which has no length when the ranges only touch. Not symmetric: only an end of `other`
    /// at 00:00 is read as 23:59 of the day before.
    std::optional<DateRangeMobile> intersect(const DateRangeMobile& other) const;
    /// The common part when it has a length, or when the two ranges are equal.
    std::optional<DateRangeMobile> getConcurrencyIntersection(const DateRangeMobile& other) const;

    /// The start, or else the end, or else the present instant.
    LocalDateTime getPertinentDate() const;
};

} // namespace kestrin::calendarlib
