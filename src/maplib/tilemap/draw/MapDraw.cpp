/*
 * Keeps what a figure on the map needs, its view, container, style and points, and repaints the
 * figure when one of them changes. The setters reach a derived figure's painting through the
 * virtual draw, but only after a first draw has succeeded. The painting helpers work in the pixels
 * of the map's moving layer: a figure is cut to a box around the view and then traced into the
 * container, a line losing its invisible corners in between.
 */
#include "maplib/tilemap/draw/MapDraw.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/draw/LineSimplifier.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

/// How far beyond the view a filled figure is painted, and so how far it can be dragged before a cut shows.
constexpr double POLYGON_REACH = 1000;
/// A corner of a line nearer than this to the line drawn past it cannot be seen, yet each costs the painter a
/// join.
constexpr double UNSEEN_CORNER = 0.5;

} // namespace

MapDraw::MapDraw(const MapDraw* copyFrom)
{
    if (copyFrom) {
        takeOver(*copyFrom);
    }
}

// Leaves out _hasDrawn, so a drawing built from another starts as not drawn, while copy() keeps
// the target's own state and repaints it if needed.
void MapDraw::takeOver(const MapDraw& other)
{
    _map = other._map;
    _sprite = other._sprite;
    _style = other._style;
    _shapePoints = other._shapePoints;
}

void MapDraw::copy(const MapDraw& other)
{
    takeOver(other);
    redrawIfDrawn();
}

void MapDraw::copyParams(const ShapeParams& values)
{
    // An empty value leaves the present setting alone. Each given one goes through its own setter,
    // so a figure that has drawn may repaint several times in one call.
    const auto take = [this](const auto& value, auto setter) {
        if (value) {
            (this->*setter)(*value);
        }
    };
    take(values.shapePoints, &MapDraw::setShapePoints);
    take(values.color, &MapDraw::setColor);
    take(values.altColor, &MapDraw::setAltColor);
    take(values.colorAlpha, &MapDraw::setColorAlpha);
    take(values.altColorAlpha, &MapDraw::setAltColorAlpha);
    take(values.fillColor, &MapDraw::setFillColor);
    take(values.altFillColor, &MapDraw::setAltFillColor);
    take(values.fillColorAlpha, &MapDraw::setFillColorAlpha);
    take(values.altFillColorAlpha, &MapDraw::setAltFillColorAlpha);
    take(values.borderWidth, &MapDraw::setBorderWidth);
    take(values.altBorderWidth, &MapDraw::setAltBorderWidth);
    take(values.altStateFlag, &MapDraw::setAltStateFlag);
}

std::shared_ptr<MapDraw> MapDraw::clone() const
{
    // This builds a plain MapDraw, so a derived figure has to override it to get its own kind.
    return std::make_shared<MapDraw>(this);
}

void MapDraw::setMap(TileMap* map)
{
    if (_map != map) {
        _map = map;
        redrawIfDrawn();
    }
}

void MapDraw::setSprite(DisplayContainer* sprite)
{
    if (_sprite != sprite) {
        _sprite = sprite;
        redrawIfDrawn();
    }
}

void MapDraw::restyle(const DrawStyle& style, bool showsNow)
{
    // The new style is stored in every case, and exchange hands back the old one for the
    // comparison. A repaint needs both a real difference and showsNow.
    if (std::exchange(_style, style) != style && showsNow) {
        redrawIfDrawn();
    }
}

void MapDraw::setShapePoints(LatLngCollection points)
{
    _shapePoints = std::move(points);
    // The points are not compared with the old ones, so setting equal points repaints too.
    redrawIfDrawn();
}

QPolygonF MapDraw::getTranslatedShapePoints() const
{
    QPolygonF pixels;
    if (const TileMap* view = map()) {
        pixels.reserve(_shapePoints.size());
        for (const LatLng& point : _shapePoints) {
            pixels << view->llToPixWithDragOffset(point);
        }
    }
    return pixels;
}

bool MapDraw::draw()
{
    // Both references are weak, so either object may have gone since it was set. A derived draw
    // must stop when this returns false, because the painting helpers use both without checking.
    if (!_map || !_sprite) {
        return false;
    }
    // Set only after the check above, so a failed first attempt does not switch on automatic
    // repainting. A later failure leaves it set, so supplying the missing map view or container
    // then paints at once.
    _hasDrawn = true;
    _sprite->drawing().setLineStyle({.width = usedBorderWidth(),
                                     .color = usedColor(),
                                     .alpha = usedColorAlpha(),
                                     .pixelHinting = true,
                                     .scales = false});
    return true;
}

QPointF MapDraw::minPoint(QPointF a, QPointF b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y())};
}

QPointF MapDraw::maxPoint(QPointF a, QPointF b)
{
    return {std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

void MapDraw::redrawIfDrawn()
{
    if (_hasDrawn) {
        draw();
    }
}

ClipRectangle MapDraw::viewBox(double margin) const
{
    // With the position at (100, 50), a drag offset of (20, 0), a view of 400 by 300 and a margin
    // of 10, the box runs from 70 to 490 across and from 40 to 360 down.
    const QPointF corner = _map->position() - _map->dragOffset();
    return {.t = corner.y() - margin,
            .b = corner.y() + _map->height() + margin,
            .l = corner.x() - margin,
            .r = corner.x() + _map->width() + margin};
}

std::optional<QRectF> MapDraw::cornerRect() const
{
    const QPolygonF pixels = getTranslatedShapePoints();
    if (pixels.size() < 2) {
        return std::nullopt;
    }
    // Taking the smaller and larger coordinates makes the order of the two points irrelevant: (30,
    // 5) and (10, 20) give the corners (10, 5) and (30, 20).
    return QRectF(minPoint(pixels[0], pixels[1]), maxPoint(pixels[0], pixels[1]));
}

void MapDraw::trace(const QPolygonF& points)
{
    Drawing& drawing = _sprite->drawing();
    // Needs at least one point. paintPolygon checks for that, and a stretch from clipPolyline has
    // at least two, whose ends simplifiedLine keeps.
    drawing.moveTo(points.first());
    std::for_each(points.begin() + 1, points.end(), [&](QPointF point) { drawing.lineTo(point); });
}

void MapDraw::paintPolygon(const QPolygonF& polygon)
{
    const QPolygonF clipped = Clipper::clippoly(int(polygon.size()), polygon, viewBox(POLYGON_REACH));
    if (!clipped.isEmpty()) {
        _sprite->drawing().beginFill(usedFillColor(), usedFillColorAlpha());
        trace(clipped);
        _sprite->drawing().endFill();
    }
}

void MapDraw::paintPolyline(const QPolygonF& points, double reach)
{
    // Cutting comes first, so only the part near the view has to be simplified. Each stretch is
    // traced by itself, which keeps a line that leaves the box and returns from being joined
    // across the gap.
    for (const QPolygonF& stretch : Clipper::clipPolyline(points, viewBox(reach))) {
        trace(simplifiedLine(stretch, UNSEEN_CORNER));
    }
}

} // namespace kestrin::maplib
