/*
 * Picks a zoom level by the smallest absolute difference between its table entry and the value.
 */
#include "maplib/util/ZoomTable.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

int nearestZoom(const ZoomTable& table, double value)
{
    constexpr double FARTHEST_MATCH = 19720821;
    const auto distance = [value](double entry) { return std::abs(entry - value); };
    const auto nearest = std::ranges::min_element(table, {}, distance);
    // Not-a-number fails this comparison too and gives 0.
    return distance(*nearest) < FARTHEST_MATCH ? static_cast<int>(nearest - table.begin()) : 0;
}

} // namespace kestrin::maplib
