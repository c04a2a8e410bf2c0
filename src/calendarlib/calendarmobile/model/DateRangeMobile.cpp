/*
 * Builds on the span arithmetic of its base, and gives none instead of an invalid range when two
 * ranges have nothing in common.
 */
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"

namespace kestrin::calendarlib {

int DateRangeMobile::getDurationInDays(OptionalDate from, OptionalDate to) const
{
    return DateSpan(from ? *from : start(), to ? *to : end()).getDurationInDays();
}

bool DateRangeMobile::contains(LocalDateTime date, bool excludeEndInstant) const
{
    // Only the exact end instant is ruled out here; the base decides on the other dates.
    return !(excludeEndInstant && date == endDate) && DateSpan::contains(date);
}

std::optional<DateRangeMobile> DateRangeMobile::intersect(const DateRangeMobile& other) const
{
    const DateSpan common = commonPart(other);
    if (!common.valid()) {
        return std::nullopt;
    }
    return DateRangeMobile(common.startDate, common.endDate);
}

std::optional<DateRangeMobile> DateRangeMobile::getConcurrencyIntersection(const DateRangeMobile& other) const
{
    const auto common = intersect(other);
    // 09:00 to 10:00 and 10:00 to 11:00 share only an instant and give none, but two equal ranges
    // without length, both at 09:00, do overlap.
    return common && (common->duration() > 0 || equals(other)) ? common : std::nullopt;
}

LocalDateTime DateRangeMobile::getPertinentDate() const
{
    return startDate ? *startDate : endDate ? *endDate : LocalDateTime::now();
}

} // namespace kestrin::calendarlib
