#pragma once

#include <QString>

namespace kestrin::maplib {

/// The corner of the map view from which a placement's offset is measured.
enum class MapCorner { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

inline QString toString(MapCorner corner)
{
    switch (corner) {
    case MapCorner::TOP_LEFT:
        return "Top Left";
    case MapCorner::TOP_RIGHT:
        return "Top Right";
    case MapCorner::BOTTOM_LEFT:
        return "Bottom Left";
    case MapCorner::BOTTOM_RIGHT:
        return "Bottom Right";
    }
    return {};
}

} // namespace kestrin::maplib
