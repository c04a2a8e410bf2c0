/*
 * Holds the one projection of a map view and switches the view between projection and plain tiles.
 * _hook is never null, as an absent projection is replaced by a default one, and its isVisible()
 * for the current level decides which mode is on. The centre is kept in both viewport and
 * projection; the rotation is read from whichever is showing. prepareZoom() has to run before the
 * level changes, and prepareRebuild() sets up the visibility and the grid for the mode.
 */
#include "maplib/tilemap/view/ProjectionSlot.h"

#include "maplib/Config.h"
#include "maplib/tilemap/Projection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/MapCanvas.h"
#include "maplib/tilemap/view/TileGrid.h"
#include "maplib/tilemap/view/Viewport.h"
#include "runtime/Numbers.h"
#include "runtime/input/PointerEvent.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

ProjectionSlot::ProjectionSlot(TileMap& map, Viewport& viewport, MapCanvas& canvas, TileGrid& grid)
    : _map(map), _viewport(viewport), _canvas(canvas), _grid(grid)
{
    install(nullptr, canvas.numChildren());
}

ProjectionSlot::~ProjectionSlot()
{
    // The projection is shared and may outlive this slot, so it must let go of the map and the
    // canvas.
    _hook->setMap(nullptr, nullptr);
}

void ProjectionSlot::replace(std::shared_ptr<Projection> hook)
{
    // These three describe the old projection and must be read before install() puts another in
    // its place. The depth keeps the new one at the same position among the canvas's children.
    const int depth = _canvas.childIndex(*_hook);
    const double oldRotation = _hook->mapRotation();
    const bool wasShowing = isShowing();
    // Under a projection the grid is built around a corner of the world, not around what the user sees.
    _viewport.setAnchorCenter(_map.center());
    _hook->setMap(nullptr, nullptr);
    _hook->removeEventListeners(&_map);
    _canvas.removeChild(*_hook);
    install(std::move(hook), depth);

    if (wasShowing && !isShowing()) {
        returnToTiles(oldRotation);
    }
    if (wasShowing || isShowing()) {
        _map.rebuildLayers();
    }
}

bool ProjectionSlot::isShowing() const
{
    return _hook->isVisible(_viewport.zoom());
}

void ProjectionSlot::setCenter(const LatLng& center)
{
    _viewport.setAnchorCenter(center);
    _hook->setCenterLL(center.lat(), center.lng());
}

double ProjectionSlot::rotation() const
{
    return isShowing() ? _hook->mapRotation() : _viewport.rotation();
}

void ProjectionSlot::setRotation(double degrees)
{
    // NaN is unequal to everything, so it passes the first test and needs the second.
    if (degrees == rotation() || !std::isfinite(degrees)) {
        return;
    }
    // While a projection shows, the viewport keeps the rotation of 0 that coverWorld() gave it,
    // and only the projection turns.
    if (!isShowing()) {
        _viewport.setAnchorCenter(_map.center());
        _viewport.setRotation(degrees);
        _grid.reshapeFor(true);
        _map.rebuildLayers();
    }
    _hook->setMapRotation(degrees);
    _map.dispatchEvent(TileMapEvent(TileMapEvent::MAP_ROTATE));
}

void ProjectionSlot::prepareZoom(int zoom)
{
    if (isShowing() && !_hook->isVisible(zoom)) {
        returnToTiles(_hook->mapRotation());
    }
}

void ProjectionSlot::prepareRebuild()
{
    const bool showing = isShowing();
    _hook->setVisible(showing);
    if (showing) {
        coverWorld();
    } else {
        // Makes the tiles visible again in case a projection had hidden them.
        _canvas.movingLayer().setVisible(true);
    }
}

void ProjectionSlot::install(std::shared_ptr<Projection> hook, int depth)
{
    _hook = hook ? std::move(hook) : std::make_shared<Projection>();
    _hook->setVisible(false);
    _hook->setDoubleClickEnabled(true);
    _hook->addEventListener(PointerEvent::CLICK, &_map, &TileMap::onClick);
    _canvas.addChildAt(_hook, depth);
    _hook->setMap(&_map, &_canvas.movingLayer());
    // Hands over the stored centre, so a new projection starts where the view is. replace()
    // refreshes that centre just before.
    _hook->setCenterLL(_viewport.anchorCenter().lat(), _viewport.anchorCenter().lng());
}

void ProjectionSlot::returnToTiles(double rotation)
{
    // The viewport was unrotated under the projection, so it takes over the projection's angle
    // here, and listeners hear of it only if the angle differs.
    if (rotation != _viewport.rotation()) {
        _viewport.setRotation(rotation);
        _map.dispatchEvent(TileMapEvent(TileMapEvent::MAP_ROTATE));
    }
    _grid.reshapeFor(rotation != 0);
}

void ProjectionSlot::coverWorld()
{
    // The world's corner goes to the view's corner, so that the projection finds all tiles in one piece.
    _viewport.setRotation(0);
    _viewport.anchor();
    const QPointF middle(roundHalfUp(_viewport.middle().x()), roundHalfUp(_viewport.middle().y()));
    _viewport.setAnchorCenter(_viewport.toLatLng(_viewport.toPixel({90, 180}) + middle, true));

    const auto tilesFor = [this](double pixelsPerDegree, double degrees) {
        return toInt(std::ceil(pixelsPerDegree / _viewport.scale() * degrees / Config::TILE_SIZE));
    };
    // If 180 degrees cover 3.2 tiles at this scale, they are rounded up to 4, and the spare row
    // makes 5.
    const int rows = tilesFor(Config::PIXERSPERLATDEGREE, 180) + 1;
    const int columns = tilesFor(Config::PIXERSPERLNGDEGREE, 360) + 2;
    const GridShape& shape = _grid.shape();
    // A grid that is large enough and has no horizontal offset is kept, which saves a reshape on
    // each rebuild.
    if (shape.containerOffset.x() != 0 || rows > shape.rows || columns > shape.columns) {
        const Size view = _viewport.size();
        // Passes the tiles needed beyond those that fit the view, at least 1: 5 rows with a view 2
        // tiles high give 3.
        _grid.reshape(std::max(1, rows - view.height / Config::TILE_SIZE),
                      std::max(1, columns - view.width / Config::TILE_SIZE), false);
    }
}

} // namespace kestrin::maplib
