#include "maplib/tilemap/view/MapScroller.h"

#include "maplib/tilemap/Projection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/TileGrid.h"
#include "maplib/tilemap/view/UsageReport.h"
#include "maplib/tilemap/view/Viewport.h"

namespace kestrin::maplib {

void MapScroller::step(QPointF delta)
{
    if (!isFinite(delta)) {
        return;
    }
    delta = floored(delta);
    _moving = true;
    if (!delta.isNull()) {
        _map.dispatchEvent(TileMapEvent(TileMapEvent::MOVE));
    }

    if (_map.showingProjection()) {
        _map.projection()->scrollMap(delta.x(), delta.y());
        _map.updatePois();
    } else {
        _grid.scrollBy(delta);
        if (_usage.isDue()) {
            _map.sendTransactions();
        }
    }
    _map.dispatchEvent(TileMapEvent(TileMapEvent::SCROLL_MAP));
}

} // namespace kestrin::maplib
