#include "maplib/tilemap/TileMapState.h"

#include "maplib/tilemap/TileMap.h"

#include <algorithm>

namespace kestrin::maplib {

TileMapState::TileMapState(const TileMap& map)
    : _center(map.center()),
      _zoom(map.zoom()),
      _scale(map.scale()),
      _mapType(map.mapType()),
      _upperLeft(map.boundsLL().ul()),
      _lowerRight(map.boundsLL().lr()),
      _width(std::max(map.size().width, 0)),
      _height(std::max(map.size().height, 0))
{
}

XmlElement TileMapState::toXML(double multiplier) const
{
    XmlElement state = XmlElement::create("mapState");
    const auto appendSide = [&](std::string_view name, int length) {
        if (length != 0) {
            state.appendNumber(name, multiplier > 0 ? length + length * multiplier : length);
        }
    };

    XmlElement center = state.append("center");
    center.appendNumber("lat", _center.lat());
    center.appendNumber("lng", _center.lng());
    state.appendNumber("scale", _scale);
    appendSide("height", _height);
    appendSide("width", _width);
    state.appendNumber("zoom", _zoom);
    state.appendText("mapType", _mapType);
    state.appendText("upperLeft", _upperLeft.toString());
    state.appendText("lowerRight", _lowerRight.toString());
    return state;
}

} // namespace kestrin::maplib
