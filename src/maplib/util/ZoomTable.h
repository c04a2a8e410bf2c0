#pragma once

#include <array>

namespace kestrin::maplib {

/// One value for each of the zoom levels 0 to 20.
using ZoomTable = std::array<double, 21>;

/// The table of a quantity that halves from each level to the next.
constexpr ZoomTable halvingTable(double atZoom0)
{
    ZoomTable table{};
    for (double& entry : table) {
        entry = atZoom0;
        atZoom0 /= 2;
    }
    return table;
}

/// The level whose entry is nearest to the value, the lower one on a tie; 0 when none is anywhere near.
int nearestZoom(const ZoomTable& table, double value);

} // namespace kestrin::maplib
