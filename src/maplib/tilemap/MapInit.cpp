/*
 * Keeps a zoom range in which each single setter checks its level against the whole range and then
 * against the other limit.
 */
#include "maplib/tilemap/MapInit.h"

#include "maplib/Config.h"

#include <algorithm>

namespace kestrin::maplib {

MapInit::MapInit() : _minZoom(Config::MIN_MAP_ZOOM_LEVEL), _maxZoom(Config::MAX_MAP_ZOOM_LEVEL) {}

void MapInit::setMinZoom(int zoom)
{
    const bool usable = zoom >= Config::MIN_MAP_ZOOM_LEVEL && zoom < Config::MAX_MAP_ZOOM_LEVEL;
    // With a maximum of 5, a usable 8 is stored as 5, so set the maximum first when raising both.
    _minZoom = std::min(usable ? zoom : Config::MIN_MAP_ZOOM_LEVEL, _maxZoom);
}

void MapInit::setMaxZoom(int zoom)
{
    const bool usable = zoom >= Config::MIN_MAP_ZOOM_LEVEL && zoom <= Config::MAX_MAP_ZOOM_LEVEL;
    _maxZoom = std::max(usable ? zoom : Config::MAX_MAP_ZOOM_LEVEL, _minZoom);
}

void MapInit::setZoomRange(int minZoom, int maxZoom)
{
    _minZoom = minZoom;
    _maxZoom = maxZoom;
}

} // namespace kestrin::maplib
