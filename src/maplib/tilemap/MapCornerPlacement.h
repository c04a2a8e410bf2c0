#pragma once

#include "maplib/tilemap/MapCorner.h"
#include "maplib/tilemap/Size.h"

namespace kestrin::maplib {

/// Where a control or a logo sits on the map view: a corner and the offset inwards from it.
class MapCornerPlacement {
public:
    MapCornerPlacement() = default;
    explicit MapCornerPlacement(MapCorner corner, Size offset = {}) : _corner(corner), _offset(offset) {}

    bool operator==(const MapCornerPlacement&) const = default;

    MapCorner getMapCorner() const { return _corner; }
    Size offsetSize() const { return _offset; }
    void setOffsetSize(Size offset) { _offset = offset; }

private:
    MapCorner _corner = MapCorner::TOP_LEFT;
    Size _offset;
};

} // namespace kestrin::maplib
