/*
 * Lays items out in two steps: they are first turned into plain day runs or time blocks, then
 * assignRows or assignTimedSlots places those without knowing the items. Results are matched back
 * by index, so blocks, slots and items must keep one order throughout. The positions are written
 * into the shared items themselves and replace those of an earlier layout.
 */
#include "calendarlib/calendarmobile/model/ItemLayout.h"

#include "calendarlib/calendarmobile/model/SlotLayout.h"

namespace kestrin::calendarlib {
namespace {

constexpr int WEEK = DateArithmetic::DAYS_BY_WEEK;

/// An item that has left the range since it was picked counts as the first day.
DayRun daysWithin(const DateRangeMobile& range, const CalendarItemMobile& item)
{
    const auto part = item.dateRange().intersect(range);
    if (!part) {
        return {};
    }
    // The count is at least 1, so a part whose duration comes to 0 days still takes up a cell.
    return {DateArithmetic::getDaysDifference(part->start(), range.start()),
            std::max(1, part->getDurationInDays())};
}

std::vector<DayRun> layOutBars(const ItemList& items, const DateRangeMobile& range)
{
    std::vector<DayRun> bars;
    bars.reserve(items.size());
    for (const ItemPtr& item : items) {
        bars.push_back(daysWithin(range, *item));
    }
    const std::vector<int> rows = assignRows(bars);
    for (size_t index = 0; index < items.size(); ++index) {
        CalendarItemMobile& item = *items[index];
        item.rowIndex = rows[index];
        item.dayIndex = bars[index].first % WEEK;
        // Only the piece in the first week is stored: a run with first 12 and count 4 gives
        // dayIndex 5 and dayCount 2, while its row was chosen for all four days.
        item.dayCount = std::min(bars[index].count, WEEK - item.dayIndex);
    }
    return bars;
}

/// What the clock shows, counted on from one day to the next.
qint64 clockTimeOf(LocalDateTime date)
{
    return qint64(date.dayNumber()) * DateArithmetic::MS_BY_DAY + date.timeOfDay();
}

TimedBlock timedBlockOf(const CalendarItemMobile& item, bool byColumn)
{
    const DateRangeMobile& range = item.dateRange();
    const qint64 top = clockTimeOf(range.start());
    // Where the clocks go back, an end can show an earlier time than its start.
    return {range.start().time(), range.end().time(), top, std::max(top, clockTimeOf(range.end())),
            byColumn ? item.column : 0};
}

void recordOverlaps(const ItemList& items, size_t index, const std::vector<size_t>& overlaps)
{
    CalendarItemMobile& item = *items[index];
    item.concurrentItems.clear();
    item.concurrentDayRanges.clear();
    for (const size_t other : overlaps) {
        // The later item in the list intersects the earlier one, whichever of them is being
        // filled, so both record the same shared range. Blocks that overlap only in clock rows can
        // have none; they get no entry in either list but still stand side by side.
        const DateRangeMobile& later = items[std::max(index, other)]->dateRange();
        if (const auto shared = later.intersect(items[std::min(index, other)]->dateRange())) {
            item.concurrentItems.emplace_back(items[other]);
            item.concurrentDayRanges.push_back(*shared);
        }
    }
}

} // namespace

void layOutMonthBars(const ItemList& items, const DateRangeMobile& grid)
{
    const std::vector<DayRun> bars = layOutBars(items, grid);
    for (size_t index = 0; index < items.size(); ++index) {
        items[index]->weekIndex = bars[index].first / WEEK;
    }
}

int layOutAllDayBars(const ItemList& items, const DateRangeMobile& days)
{
    layOutBars(items, days);
    // The maximum of an empty list is undefined, hence the guard. Rows count from 0, so a highest
    // rowIndex of 2 means three rows.
    return items.empty() ? 0 : std::ranges::max(items, {}, &CalendarItemMobile::rowIndex)->rowIndex + 1;
}

void layOutTimedBlocks(const ItemList& items, bool byColumn)
{
    std::vector<TimedBlock> blocks;
    blocks.reserve(items.size());
    for (const ItemPtr& item : items) {
        blocks.push_back(timedBlockOf(*item, byColumn));
    }
    const std::vector<TimedSlot> slots = assignTimedSlots(blocks);
    for (size_t index = 0; index < items.size(); ++index) {
        // The 1.0 avoids an integer division: three lanes give each block a width of one third.
        items[index]->intersectionList = {1.0 / slots[index].lanes, slots[index].position};
        recordOverlaps(items, index, slots[index].overlaps);
    }
}

} // namespace kestrin::calendarlib
