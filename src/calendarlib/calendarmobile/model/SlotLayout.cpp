#include "calendarlib/calendarmobile/model/SlotLayout.h"

#include <algorithm>
#include <bitset>

namespace kestrin::calendarlib {
namespace {

using Days = std::bitset<64>;

Days daysOf(const DayRun& bar)
{
    return ~(Days().set() << bar.count) << bar.first;
}

/// The days on which the clocks go back by more than this lie further apart than a visible range.
constexpr qint64 LONGEST_SETBACK = 24 * 3'600'000;

bool shareStretch(qint64 aFrom, qint64 aTo, qint64 bFrom, qint64 bTo)
{
    return std::max(aFrom, bFrom) < std::min(aTo, bTo) || (aFrom == bFrom && aTo == bTo);
}

bool overlap(const TimedBlock& a, const TimedBlock& b)
{
    return a.column == b.column &&
           (shareStretch(a.start, a.end, b.start, b.end) || shareStretch(a.top, a.bottom, b.top, b.bottom));
}

/// Whether no block that starts with or after `later` can overlap `earlier`.
bool isBehind(const TimedBlock& earlier, const TimedBlock& later)
{
    return earlier.end < later.start && earlier.bottom + LONGEST_SETBACK < later.top;
}

/// The first position that none of the slot's overlaps holds.
int firstFreePosition(const TimedSlot& slot, const std::vector<TimedSlot>& slots)
{
    std::vector<bool> taken(slot.overlaps.size() + 1);
    for (const size_t other : slot.overlaps) {
        if (const size_t lane = slots[other].position - 1; lane < taken.size()) {
            taken[lane] = true;
        }
    }
    return int(std::find(taken.begin(), taken.end(), false) - taken.begin()) + 1;
}

std::vector<TimedSlot> placeSideBySide(const std::vector<TimedBlock>& blocks)
{
    std::vector<TimedSlot> slots(blocks.size());
    std::vector<size_t> running;
    for (size_t index = 0; index < blocks.size(); ++index) {
        std::erase_if(running, [&](size_t earlier) { return isBehind(blocks[earlier], blocks[index]); });
        for (const size_t earlier : running) {
            if (overlap(blocks[index], blocks[earlier])) {
                slots[index].overlaps.push_back(earlier);
                slots[earlier].overlaps.push_back(index);
            }
        }
        slots[index].position = firstFreePosition(slots[index], slots);
        running.push_back(index);
    }
    return slots;
}

/// A block whose overlaps each have as many overlaps as itself leaves room for all of them. Any other needs
/// only its own position: the highest in a group is the most blocks that run at one time.
int lanesNeeded(const TimedSlot& slot, const std::vector<TimedSlot>& slots)
{
    const bool evenlyCrowded = std::ranges::all_of(
        slot.overlaps, [&](size_t other) { return slots[other].overlaps.size() == slot.overlaps.size(); });
    return evenlyCrowded ? int(slot.overlaps.size()) + 1 : slot.position;
}

void takeLanesOfOverlaps(TimedSlot& slot, const std::vector<TimedSlot>& slots)
{
    for (const size_t other : slot.overlaps) {
        slot.lanes = std::max(slot.lanes, slots[other].lanes);
    }
}

} // namespace

std::vector<int> assignRows(const std::vector<DayRun>& bars)
{
    std::vector<Days> taken;
    std::vector<int> rows;
    rows.reserve(bars.size());
    for (const DayRun& bar : bars) {
        const Days days = daysOf(bar);
        auto row = std::ranges::find_if(taken, [days](Days used) { return (used & days).none(); });
        if (row == taken.end()) {
            row = taken.emplace(row);
        }
        *row |= days;
        rows.push_back(int(row - taken.begin()));
    }
    return rows;
}

std::vector<TimedSlot> assignTimedSlots(const std::vector<TimedBlock>& blocks)
{
    std::vector<TimedSlot> slots = placeSideBySide(blocks);
    for (TimedSlot& slot : slots) {
        slot.lanes = lanesNeeded(slot, slots);
    }
    // Going back carries a group's highest need to its first block, and going forward hands it to all.
    const auto spread = [&slots](TimedSlot& slot) { takeLanesOfOverlaps(slot, slots); };
    std::for_each(slots.rbegin(), slots.rend(), spread);
    std::for_each(slots.begin(), slots.end(), spread);
    return slots;
}

} // namespace kestrin::calendarlib
