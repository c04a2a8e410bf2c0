#pragma once

#include "maplib/tilemap/draw/Clipper.h"
#include "maplib/tilemap/draw/ShapeParams.h"
#include "maplib/tilemap/draw/StyledShape.h"
#include "runtime/events/EventDispatcher.h"

namespace kestrin {
class DisplayContainer;
}

namespace kestrin::maplib {

class TileMap;

/// One figure of an overlay. It projects its points through a map view and paints them into a container,
/// which it never clears. Once it has drawn, it draws again whenever a change of its own would show.
class MapDraw : public EventDispatcher, public StyledShape {
public:
    explicit MapDraw(const MapDraw* copyFrom = nullptr);

    /// Takes over the other drawing's map view, container, style and points.
    virtual void copy(const MapDraw& other);
    virtual void copyParams(const ShapeParams& values);
    /// A drawing of the same kind that has not drawn yet.
    virtual std::shared_ptr<MapDraw> clone() const;

    TileMap* map() const { return _map.get(); }
    virtual void setMap(TileMap* map);
    DisplayContainer* sprite() const { return _sprite.get(); }
    virtual void setSprite(DisplayContainer* sprite);
    bool hasDrawn() const { return _hasDrawn; }
    void setHasDrawn(bool hasDrawn) { _hasDrawn = hasDrawn; }

    const DrawStyle& style() const override { return _style; }
    QRgb usedColor() const { return _style.used().color; }
    double usedColorAlpha() const { return _style.used().colorAlpha; }
    QRgb usedFillColor() const { return _style.used().fillColor; }
    double usedFillColorAlpha() const { return _style.used().fillColorAlpha; }
    double usedBorderWidth() const { return _style.used().borderWidth; }

    const LatLngCollection& shapePoints() const override { return _shapePoints; }
    void setShapePoints(LatLngCollection points) override;
    /// The points in the pixels of the map view's moving layer; none without a map view.
    QPolygonF getTranslatedShapePoints() const;

    /// False when there is no map view or no container. The base only sets the container's line style.
    virtual bool draw();

    static QPointF minPoint(QPointF a, QPointF b);
    static QPointF maxPoint(QPointF a, QPointF b);

    // Library-internal
    void restyle(const DrawStyle& style, bool showsNow) override;

protected:
    void redrawIfDrawn();

    // These are for a `draw` whose base step has succeeded.

    /// The rectangle between the first two points; none when there are fewer.
    std::optional<QRectF> cornerRect() const;
    /// Fills and outlines the part of a polygon that lies near the view.
    void paintPolygon(const QPolygonF& polygon);
    /// Strokes the parts of a line that lie within that many pixels of the view, without the corners that
    /// cannot be seen.
    void paintPolyline(const QPolygonF& points, double reach);

private:
    void takeOver(const MapDraw& other);
    /// The view, grown on every side, in the pixels of the moving layer.
    ClipRectangle viewBox(double margin) const;
    void trace(const QPolygonF& points);

    WeakRef<TileMap> _map;
    WeakRef<DisplayContainer> _sprite;
    bool _hasDrawn = false;
    DrawStyle _style;
    LatLngCollection _shapePoints;
};

} // namespace kestrin::maplib
