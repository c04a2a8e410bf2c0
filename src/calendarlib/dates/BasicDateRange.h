#pragma once

#include "calendarlib/dates/DateSpan.h"
#include "runtime/collections/ObservableList.h"

namespace kestrin::calendarlib {

/// The body of the touch and the desktop date range: what gives ranges of the class `Range`, and what follows
/// the first weekday and the formats of the class `Utils`.
template <class Range, class Utils>
class BasicDateRange : public DateSpan {
public:
    using List = ObservableList<Range>;
    using DateSpan::DateSpan;

    /// From the earlier start to the later end.
    static Range addRanges(const Range& a, const Range& b)
    {
        return Range(std::min(a.start(), b.start()), std::max(a.end(), b.end()));
    }

    /// A new list in which ranges that meet are joined, each group at the place of its first. A list of fewer
    /// than two ranges is returned itself.
    static std::shared_ptr<List> mergeRanges(const std::shared_ptr<List>& list)
    {
        if (!list || list->length() < 2) {
            return list;
        }
        std::vector<Range> ranges = list->items();
        for (size_t index = 0; index < ranges.size();) {
            // A range that has grown may now meet one before it.
            index = absorbLaterRanges(ranges, index) ? 0 : index + 1;
        }
        return std::make_shared<List>(std::move(ranges));
    }

    Range clone() const { return Range(startDate, endDate); }

    /// The week rows that the range touches; 0 when a date is missing.
    int rangeWeekSpan() const
    {
        if (!startDate || !endDate) {
            return 0;
        }
        const int days = std::max(1, Utils::getDateDayIndex(*startDate) + getDurationInDays());
        return (days + Utils::DAYS_BY_WEEK - 1) / Utils::DAYS_BY_WEEK;
    }

    void defineWeekRange(LocalDateTime date) { defineWeeks(date, date); }

    /// The four to six whole weeks that hold the date's month.
    void defineMonthRange(LocalDateTime date)
    {
        defineWeeks(LocalDateTime(date.fullYear(), date.month(), 1), Utils::getLastDayOfMonth(date));
    }

    QString toString() const
    {
        return Utils::getFullDateAndTimeToString(start()) + " -- " + Utils::getFullDateAndTimeToString(end());
    }

private:
    static bool absorbLaterRanges(std::vector<Range>& ranges, size_t index)
    {
        const size_t count = ranges.size();
        for (size_t later = count - 1; later > index; --later) {
            if (ranges[index].commonPart(ranges[later]).valid()) {
                ranges[index] = addRanges(ranges[index], ranges[later]);
                ranges.erase(ranges.begin() + std::ptrdiff_t(later));
            }
        }
        return ranges.size() < count;
    }

    void defineWeeks(LocalDateTime first, LocalDateTime last)
    {
        defineDays(Utils::startOfWeek(first), Utils::endOfWeek(last));
    }
};

} // namespace kestrin::calendarlib
