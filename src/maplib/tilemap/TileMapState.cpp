/*
 * Copies the visible state of a map into plain values and writes them as XML. The constructor
 * reads everything from the map at once, so later movements do not change the snapshot, and
 * toXML() works from the stored values without needing the map.
 */
#include "maplib/tilemap/TileMapState.h"

#include "maplib/tilemap/TileMap.h"

#include <algorithm>

namespace kestrin::maplib {

// Sizes below 0 are stored as 0, so a map reporting a width of -1 gives a snapshot of width 0,
// which toXML() then leaves out.
TileMapState::TileMapState(const TileMap& map)
    : TileMapState(Values{.center = map.center(),
                          .zoom = map.zoom(),
                          .scale = map.scale(),
                          .mapType = map.mapType(),
                          .upperLeft = map.boundsLL().ul(),
                          .lowerRight = map.boundsLL().lr(),
                          .width = std::max(map.size().width, 0),
                          .height = std::max(map.size().height, 0)})
{
}

XmlElement TileMapState::toXML(double multiplier) const
{
    XmlElement state = XmlElement::create("mapState");
    const auto appendUnlessZero = [&](std::string_view name, int value) {
        if (value != 0) {
            state.appendNumber(name, value);
        }
    };
    // The multiplier is added on top of the length, not used as a factor: 400 becomes 800 with 1,
    // and 600 with 0.5. With 0 or a negative multiplier it stays 400.
    const auto appendSide = [&](std::string_view name, int length) {
        if (length != 0) {
            state.appendNumber(name, multiplier > 0 ? length + length * multiplier : length);
        }
    };

    XmlElement center = state.append("center");
    // The coordinates bypass the zero test, because 0 is a real latitude or longitude.
    center.appendNumber("lat", _values.center.lat());
    center.appendNumber("lng", _values.center.lng());
    appendUnlessZero("scale", _values.scale);
    appendSide("height", _values.height);
    appendSide("width", _values.width);
    appendUnlessZero("zoom", _values.zoom);
    if (!_values.mapType.isEmpty()) {
        state.appendText("mapType", _values.mapType);
    }
    state.appendText("upperLeft", _values.upperLeft.toString());
    state.appendText("lowerRight", _values.lowerRight.toString());
    return state;
}

} // namespace kestrin::maplib
