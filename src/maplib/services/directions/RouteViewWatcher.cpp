/*
 * Listens to one map at a time and reports each zoom, as well as each zoom or move that ends with
 * the centre outside a stored rectangle. Until a rectangle is set, only zooms are reported.
 */
#include "maplib/services/directions/RouteViewWatcher.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/util/BoundsChecker.h"
#include "runtime/Numbers.h"

namespace kestrin::maplib {

namespace {

/// The share of the view's width and height that lies outside the threshold, on each side.
constexpr double THRESHOLD_FRACTION = 0.2;

} // namespace

void RouteViewWatcher::watch(TileMap* map)
{
    if (_map) {
        _map->removeEventListeners(this);
    }
    _map = map;
    if (map) {
        map->addEventListener(TileMapEvent::ZOOM_END, this, &RouteViewWatcher::onZoomEnd);
        map->addEventListener(TileMapEvent::MOVE_END, this, &RouteViewWatcher::checkThreshold);
    }
}

void RouteViewWatcher::setThresholdRect(const TileMap& map)
{
    const QPointF size(map.width(), map.height());
    // A view of 1000 by 500 gives an inset of (200, 100), hence corners at (200, 100) and (800,
    // 400).
    const QPointF inset(roundHalfUp(size.x() * THRESHOLD_FRACTION),
                        roundHalfUp(size.y() * THRESHOLD_FRACTION));
    _threshold = RectLL(map.pixToLL(inset), map.pixToLL(size - inset));
}

void RouteViewWatcher::onZoomEnd()
{
    _listeners.zoomed();
    // Comes second, so a rectangle renewed by the zoomed listener is the one tested.
    checkThreshold();
}

void RouteViewWatcher::checkThreshold()
{
    if (_map && _threshold && !BoundsChecker::pointInRect(_map->center(), *_threshold)) {
        _listeners.leftThreshold();
    }
}

} // namespace kestrin::maplib
