#include "maplib/tilemap/view/MapScroller.h"

#include "maplib/tilemap/Projection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/TileGrid.h"
#include "maplib/tilemap/view/UsageReport.h"
#include "maplib/tilemap/view/Viewport.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

/// Twice the world at the closest zoom. It keeps the numbers of tile columns and rows far from overflowing.
constexpr double LONGEST_STEP = 1 << 27;

double wholeStep(double length)
{
    return std::floor(std::clamp(length, -LONGEST_STEP, LONGEST_STEP));
}

} // namespace

void MapScroller::step(QPointF delta)
{
    if (!isFinite(delta)) {
        return;
    }
    delta = {wholeStep(delta.x()), wholeStep(delta.y())};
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
