// Where things are on the map view: coordinates, the tile grid and the projection hook.

#include "maplib/tilemap/BaseTile.h"
#include "maplib/tilemap/Projection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/util/BoundsChecker.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "maplib/tilemap/view/TileMapParts.h"
#include "runtime/Numbers.h"

namespace kestrin::maplib {

// Coordinates

LatLng TileMap::center() const
{
    // The projection answers only while it is visible at the current zoom, and may still return
    // nothing. The middle of the viewport is then converted instead.
    const auto projected = showingProjection() ? projection()->centerLL() : std::nullopt;
    return projected ? *projected : pixToLL(_parts->viewport.middle());
}

RectLL TileMap::boundsLL() const
{
    return {pixToLL({0, 0}), pixToLL({width(), height()})};
}

QPointF TileMap::llToPix(const LatLng& position, bool throughProjection) const
{
    // `throughProjection` asks the projection even at a zoom where it is not visible. An empty
    // answer still falls back to the viewport, so callers always get a point.
    const auto projected =
        throughProjection || showingProjection() ? projection()->llToPix(position) : std::nullopt;
    return projected ? *projected : _parts->viewport.toPixel(position);
}

QPointF TileMap::llToPixWithDragOffset(const LatLng& position, bool throughProjection) const
{
    // With the canvas scrolled to (40, -10), a position at pixel (300, 200) comes out as (260,
    // 210).
    return llToPix(position, throughProjection) - dragOffset();
}

LatLng TileMap::pixToLL(QPointF point, bool wrap) const
{
    // `wrap` reaches only the viewport; a point answered by the projection ignores it.
    const auto projected = showingProjection() ? projection()->pixToLL(point) : std::nullopt;
    return projected ? *projected : _parts->viewport.toLatLng(point, wrap);
}

int TileMap::getTrafficMercatorScale() const
{
    constexpr double DOTS_PER_INCH = 72;
    constexpr double INCHES_PER_METER = 39.37;
    constexpr double EARTH_RADIUS = 6378137;
    // From the middle to the right edge is half the view, hence the doubling below. Both
    // longitudes are taken unwrapped, so that a view across the 180th meridian does not yield a
    // jump of nearly 360 degrees.
    const double halfSpan =
        pixToLL({width(), height()}, false).lng() - pixToLL(_parts->viewport.middle(), false).lng();
    const double meters = 2 * ConvertUtil::degreeToRadian(halfSpan) * EARTH_RADIUS;
    // The span is measured along the equator, whatever the latitude. A half span of 0.5 degrees is
    // about 111319 m across the view; at a width of 1000 pixels that gives a scale of 315551. The
    // width must not be zero, as it is the divisor.
    return toInt(roundHalfUp(meters * INCHES_PER_METER * DOTS_PER_INCH / width()));
}

int TileMap::zoom() const
{
    return _parts->viewport.zoom();
}

int TileMap::scale() const
{
    return _parts->viewport.scale();
}

bool TileMap::centerInBounds(const RectLL& rect) const
{
    return BoundsChecker::pointInRect(center(), rect);
}

bool TileMap::mapInBounds(const RectLL& rect) const
{
    return BoundsChecker::rectInRect(boundsLL(), rect);
}

QPointF TileMap::dragOffset() const
{
    // This is the canvas's scroll position, whereas `dragOffX()` and `dragOffY()` read an offset
    // kept by the grid.
    return _parts->canvas->scrollPosition();
}

double TileMap::dragOffX() const
{
    return _parts->grid.dragOffset().x();
}

double TileMap::dragOffY() const
{
    return _parts->grid.dragOffset().y();
}

void TileMap::setDragOffX(double offset)
{
    // The grid takes both axes at once, so the other one is read back and kept: (10, 5) with a new
    // x of 30 becomes (30, 5).
    _parts->grid.setDragOffset({offset, dragOffY()});
}

void TileMap::setDragOffY(double offset)
{
    _parts->grid.setDragOffset({dragOffX(), offset});
}

double TileMap::mapRotation() const
{
    return _parts->projection.rotation();
}

void TileMap::setMapRotation(double degrees)
{
    _parts->projection.setRotation(degrees);
}

QPointF TileMap::rotatePoint(QPointF point, double degrees, bool aboutCenter) const
{
    return _parts->viewport.rotatePoint(point, degrees, aboutCenter);
}

// The tile grid

void TileMap::rebuildLayers()
{
    _parts->projection.prepareRebuild();
    // Runs before the grid is rebuilt, so that the grid has a layer to work with.
    _parts->layers.ensureLayer();
    _parts->grid.rebuild();

    _parts->collections.redrawOverlays();
    if (showingProjection()) {
        // The pause needs a name to last until the end of the block; an unnamed temporary would be
        // gone before `update()` runs.
        const ShapeCollections::DeclutterPause pause(_parts->collections);
        projection()->update();
    }
    updatePois();
    _parts->pois->restoreInfoWindow();
    // Sent last, so listeners find the grid, overlays and info window already rebuilt.
    dispatchEvent(TileMapEvent(TileMapEvent::REBUILD_LAYERS));
}

void TileMap::rebuildInPlace()
{
    // `center()` is read before the rebuild starts, so the view is anchored to what it shows now.
    _parts->viewport.setAnchorCenter(center());
    rebuildLayers();
}

void TileMap::showLoadingMessages(bool show)
{
    for (const auto& layer : _parts->layers.layers()) {
        layer->showLoadingMessages(show);
    }
}

bool TileMap::inViewableArea(const BaseTile& tile) const
{
    // The tile's bounds are taken in this map's coordinates to match the viewport's rectangle. A
    // partial overlap is enough.
    return tile.boundsIn(this).intersects(_parts->viewport.rect());
}

void TileMap::initMapTiles(int rowMargin, int columnMargin, bool square)
{
    _parts->grid.reshape(rowMargin, columnMargin, square);
}

int TileMap::mapRows() const
{
    return _parts->grid.shape().rows;
}

int TileMap::mapCols() const
{
    return _parts->grid.shape().columns;
}

int TileMap::offsetX() const
{
    return _parts->grid.placement().offset.x();
}

int TileMap::offsetY() const
{
    return _parts->grid.placement().offset.y();
}

int TileMap::shiftX() const
{
    return _parts->grid.placement().shift.x();
}

int TileMap::shiftY() const
{
    return _parts->grid.placement().shift.y();
}

bool TileMap::allLayersLoaded() const
{
    return _parts->layers.allLoaded();
}

void TileMap::setAllLayersLoaded(bool loaded)
{
    _parts->layers.setAllLoaded(loaded);
}

DisplayContainer& TileMap::movingLayer() const
{
    return _parts->canvas->movingLayer();
}

DisplayContainer& TileMap::tileContainer() const
{
    return _parts->canvas->tileContainer();
}

DisplayContainer& TileMap::shapeLayer() const
{
    return _parts->canvas->shapeLayer();
}

// The projection hook

const std::shared_ptr<Projection>& TileMap::projection() const
{
    return _parts->projection.hook();
}

void TileMap::setProjection(std::shared_ptr<Projection> projection)
{
    _parts->projection.replace(std::move(projection));
}

bool TileMap::showingProjection(int zoom) const
{
    // `NO_ZOOM` stands for the current zoom. The parameter hides the method of the same name,
    // hence `this->`. The hook is called without a null check, here and in the coordinate methods,
    // so there must always be one.
    return projection()->isVisible(zoom == NO_ZOOM ? this->zoom() : zoom);
}

void TileMap::refreshProjection()
{
    projection()->invalidateBounds(std::nullopt);
}

void TileMap::refreshProjection(const RectXY& area)
{
    projection()->invalidateBounds(area);
}

void TileMap::refreshProjection(const QRectF& area)
{
    // Turns position and size into two corners: a rectangle at (10, 20) sized 100 by 50 becomes
    // (10, 20) to (110, 70).
    refreshProjection(RectXY(area.topLeft(), area.bottomRight()));
}

} // namespace kestrin::maplib
