/*
 * Hands the map's zoom level and centre to the bars, at construction and again at each update(),
 * which does nothing without a map.
 */
#include "maplib/tilemap/scales/ScaleControl.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/scales/ScaleSet.h"

namespace kestrin::maplib {

ScaleControl::ScaleControl(TileMap& map) : _scaleSet(addNew<ScaleSet>(map.zoom(), map.center()))
{
    Control::initialize(map);
}

void ScaleControl::update()
{
    if (map()) {
        _scaleSet->update(map()->zoom(), map()->center());
    }
}

} // namespace kestrin::maplib
