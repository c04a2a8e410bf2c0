/*
 * Derives the border width of the route line from the map's zoom through a lookup table.
 */
#include "maplib/services/directions/RouteSettings.h"

#include "maplib/tilemap/TileMap.h"

#include <algorithm>
#include <array>

namespace kestrin::maplib {

namespace {

constexpr std::array WIDTH_BY_ZOOM{0, 13, 13, 13, 13, 11, 10, 9, 8, 7, 7, 7, 8, 9, 10, 10, 10, 10, 12};

} // namespace

void RouteSettings::scaleWidthToZoom()
{
    if (ribbonScaling && map) {
        // Zoom 20 is clamped to index 18 and gives 12.
        ribbonProperties.borderWidth =
            WIDTH_BY_ZOOM[std::clamp<int>(map->zoom(), 0, WIDTH_BY_ZOOM.size() - 1)];
    }
}

} // namespace kestrin::maplib
