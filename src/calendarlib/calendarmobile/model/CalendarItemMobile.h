#pragma once

#include "calendarlib/calendarmobile/model/CalendarEntry.h"
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"

#include <QRgb>

#include <functional>

namespace kestrin::calendarlib {

/// Where a timed block stands among those that it overlaps.
struct IntersectionListMobile {
    /// The share of the column's width that the block takes.
    double sizeFactor = 1;
    /// Counted from the left, from 1; 0 until the block is placed.
    int position = 0;
};

/// The calendar's record of one entry: the values read from it, and the slots that the last layout gave it.
/// An "itemClick" dispatched on an item is dispatched again on its calendar.
class CalendarItemMobile : public EventDispatcher {
public:
    /// Negative when the first entry goes first. The fraction of the result is dropped.
    using CompareFunction = std::function<double(const CalendarEntry&, const CalendarEntry&)>;

    /// The last tie-break of the sort, for the whole process.
    static inline CompareFunction itemSameDatesCompareFunction;

    /// By start, then all-day before timed, then by end, then by `itemSameDatesCompareFunction`.
    static int compareCalendarItemByDate(const CalendarItemMobile& a, const CalendarItemMobile& b);

    explicit CalendarItemMobile(EventDispatcher* calendar = nullptr) : calendar(calendar) {}

    const DateRangeMobile& dateRange() const { return _dateRange; }
    void setDateRange(const DateRangeMobile& range) { _dateRange = range; }
    /// Whether the range lasts 24 hours or more.
    bool isAllDay() const { return _dateRange.duration() >= DateArithmetic::MS_BY_DAY; }

    WeakRef<EventDispatcher> calendar;
    EntryPtr calendarObject;
    QString label;
    std::optional<QRgb> color;
    int column = 0;

    /// The row of a bar, from the top.
    int rowIndex = 0;
    /// The week row of a month bar's first day.
    int weekIndex = 0;
    /// The place of a bar's first day in its week row.
    int dayIndex = 0;
    /// The days of a bar in its first week row.
    int dayCount = 0;

    IntersectionListMobile intersectionList;
    /// The timed items that overlap this one, in sort order, and the time shared with each.
    std::vector<WeakRef<CalendarItemMobile>> concurrentItems;
    std::vector<DateRangeMobile> concurrentDayRanges;

private:
    DateRangeMobile _dateRange{LocalDateTime(), LocalDateTime()};
};

using ItemPtr = std::shared_ptr<CalendarItemMobile>;
using ItemList = std::vector<ItemPtr>;
/// A list that is replaced rather than changed, so that its identity tells whether it is new.
using SharedItemList = std::shared_ptr<const ItemList>;

} // namespace kestrin::calendarlib
