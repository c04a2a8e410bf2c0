/*
 * Changes the centre and zoom level of a map view and has the layers rebuilt to match. Zoom
 * requests first announce ZOOM_START with the old level, then go through changeZoom(), which does
 * the work inside the animation and dispatches ZOOM_END. fit() only computes a level and passes it
 * on to zoomTo() or recenterAndZoom().
 */
#include "maplib/tilemap/view/MapZoomer.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/AnimatedZoom.h"
#include "maplib/tilemap/view/BestFit.h"
#include "maplib/tilemap/view/ProjectionSlot.h"
#include "maplib/tilemap/view/Viewport.h"

#include <cstdlib>

namespace kestrin::maplib {

MapZoomer::MapZoomer(TileMap& map, Viewport& viewport, ProjectionSlot& projection, AnimatedZoom& animation)
    : _map(map), _viewport(viewport), _projection(projection), _animation(animation)
{
}

void MapZoomer::recenter(const LatLng& position)
{
    if (!isFinite(position.point())) {
        return;
    }
    _projection.setCenter(floored(position));
    _map.sendTransactions();
    _map.rebuildLayers();
    _map.updateDeclutter();
    _map.dispatchEvent(TileMapEvent(TileMapEvent::MOVE_END));
}

void MapZoomer::recenterOn(QPointF point)
{
    if (!isFinite(point)) {
        return;
    }
    // The point is converted with the old centre still in place. Unlike recenter(), this
    // dispatches no MOVE_END itself.
    _projection.setCenter(_map.pixToLL(point));
    _map.sendTransactions();
    _map.rebuildLayers();
}

void MapZoomer::recenterAndZoom(const LatLng& position, int zoom)
{
    if (!isFinite(position.point())) {
        return;
    }
    announceZoom({});
    changeZoom(floored(position), withinZoomLimits(zoom));
}

void MapZoomer::zoomTo(int zoom)
{
    // The platform may lower the highest level below the view's: every step back towards it is taken.
    const auto beyondLimits = [](int level) { return std::abs(level - withinZoomLimits(level)); };
    // With a highest level of 16 and the view at 18, a request for 17 is 1 beyond against 2 and is
    // taken; 19 is 3 beyond and is refused.
    const bool allowed = beyondLimits(zoom) == 0 || beyondLimits(zoom) < beyondLimits(_viewport.zoom());
    if (!allowed || zoom == _viewport.zoom() || _map.isDragging() || _map.isSliding()) {
        return;
    }
    announceZoom(zoom > _viewport.zoom() ? "in" : "out");
    changeZoom(_map.center(), zoom);
}

void MapZoomer::fit(const RectLL& rect, bool keepCenter, int minZoom, int maxZoom)
{
    if (!isFinite(rect.ul().point()) || !isFinite(rect.lr().point())) {
        return;
    }
    const QPointF first = exactPixel(rect.ul());
    const QPointF second = exactPixel(rect.lr());
    const int zoom =
        bestFitZoom({.view = _viewport.size(),
                     .margin = _fitMargin,
                     .extent = keepCenter ? extentAround(exactPixel(_map.center()), first, second)
                                          : extentBetween(first, second),
                     .scale = _viewport.scale(),
                     .minZoom = minZoom,
                     .maxZoom = maxZoom});
    // With the centre kept, zoomTo() may refuse, for instance during a drag or when the level is
    // unchanged. The other branch has no such check and always goes ahead with a finite centre.
    if (keepCenter) {
        zoomTo(zoom);
    } else {
        recenterAndZoom(rect.center(), zoom);
    }
}

void MapZoomer::announceZoom(const QString& direction)
{
    TileMapEvent event(TileMapEvent::ZOOM_START);
    event.setPrevZoom(_viewport.zoom());
    event.setZoomDir(direction);
    _map.dispatchEvent(event);
}

void MapZoomer::changeZoom(const LatLng& center, int zoom)
{
    TileMapEvent event(TileMapEvent::ZOOM_END);
    // Read before the animation runs, since the level is overwritten in there.
    event.setPrevZoom(_viewport.zoom());
    event.setZoom(zoom);

    // The lambda refers to this call's parameters, so it must not be kept beyond it.
    _animation.perform(zoom, [&] {
        // Must come before setZoom(): it compares the projection's visibility at the view's
        // present level with that at the new one. Afterwards both would be the same level, and the
        // return to tiles would be missed.
        _projection.prepareZoom(zoom);
        _projection.setCenter(center);
        _viewport.setZoom(zoom);
        _map.rebuildLayers();
        _map.updateShapeCollections();
    });
    _map.sendTransactions();
    _map.dispatchEvent(event);
}

QPointF MapZoomer::exactPixel(const LatLng& position) const
{
    // In whole pixels of a far zoom, places that are miles apart would measure as one.
    return _projection.isShowing() ? _map.llToPix(position) : _viewport.toExactPixel(position);
}

} // namespace kestrin::maplib
