/*
 * Works out the overlap of two ranges; the concurrency test starts from the plain intersection and
 * then discards mere contact at an end.
 */
#include "calendarlib/calendar/model/DateRange.h"

#include "calendarlib/calendar/DVDate.h"

namespace kestrin::calendarlib {

DateRange DateRange::intersect(const DateRange& other) const
{
    const DateSpan common = commonPart(other);
    return DateRange(common.startDate, common.endDate);
}

std::optional<DateRange> DateRange::getConcurrencyIntersection(const DateRange& other) const
{
    const DateRange common = intersect(other);
    // For 9:00 to 10:00 and 10:00 to 11:00 the common part is the instant 10:00, the end of the
    // first, so it does not count.
    const auto isOnlyEndOf = [&common](const DateRange& range) {
        return common.duration() == 0 && range.duration() != 0 && common.startDate == range.endDate;
    };
    if (!common.valid() || isOnlyEndOf(*this) || isOnlyEndOf(other)) {
        return std::nullopt;
    }
    return common;
}

LocalDateTime DateRange::getPertinentDate() const
{
    return startDate ? *startDate : endDate ? *endDate : DVDate().getDate();
}

} // namespace kestrin::calendarlib
