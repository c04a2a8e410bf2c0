/*
 * Ties a control to its map and computes its position from a corner, an offset and the control's
 * size. The size comes through virtual methods, so a derived control changes its placing by
 * overriding them.
 */
#include "maplib/tilemap/controls/Control.h"

#include "maplib/tilemap/TileMap.h"

namespace kestrin::maplib {

void Control::initialize(TileMap& map)
{
    _map = &map;
}

int Control::getWidth() const
{
    return _placement ? _placement->offsetSize().width : 0;
}

int Control::getHeight() const
{
    return _placement ? _placement->offsetSize().height : 0;
}

void Control::placeIn(const DisplayObject& view)
{
    if (!_placement) {
        return;
    }
    const MapCorner corner = _placement->getMapCorner();
    const bool fromRight = corner == MapCorner::TOP_RIGHT || corner == MapCorner::BOTTOM_RIGHT;
    const bool fromBottom = corner == MapCorner::BOTTOM_LEFT || corner == MapCorner::BOTTOM_RIGHT;
    const Size offset = _placement->offsetSize();
    // Offsets count inwards from the chosen corner. In a view 800 wide, a control 60 wide with
    // offset 10 lands at x 730 on the right and at 10 on the left.
    setPosition({fromRight ? view.width() - getWidth() - offset.width : offset.width,
                 fromBottom ? view.height() - getHeight() - offset.height : offset.height});
}

} // namespace kestrin::maplib
