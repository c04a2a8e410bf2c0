#pragma once

#include <QtGlobal>

#include <vector>

namespace kestrin::calendarlib {

/// The days that a bar covers, counted from the first day of a grid of at most 64.
struct DayRun {
    int first = 0;
    int count = 1;
};

/// Gives each bar in turn the highest row in which all its days are still free. Row 0 is the top.
std::vector<int> assignRows(const std::vector<DayRun>& bars);

struct TimedBlock {
    qint64 start = 0;
    qint64 end = 0;
    /// Where the hour grid draws the block: the clock times, in milliseconds since 1970 as if the clock
    /// showed universal time. Where the clocks go back, blocks that never meet in time can cover the same
    /// rows.
    qint64 top = 0;
    qint64 bottom = 0;
    /// Blocks of different columns never overlap.
    int column = 0;
};

struct TimedSlot {
    /// Counted from the left, from 1.
    int position = 1;
    /// Into how many equal parts the width is divided.
    int lanes = 1;
    /// The indexes of the blocks that overlap this one, ascending.
    std::vector<size_t> overlaps;
};

/// Sets blocks side by side that share a stretch of time or of rows, or that have the same times or rows.
/// The blocks come in the order of their starts; all that are linked by overlaps get the same width.
std::vector<TimedSlot> assignTimedSlots(const std::vector<TimedBlock>& blocks);

} // namespace kestrin::calendarlib
