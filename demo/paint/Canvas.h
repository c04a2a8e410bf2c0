#pragma once

#include "demo/world/Geometry.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace kestrin::demo {

inline constexpr int TILE_SIZE = 256;
inline constexpr int MAX_ZOOM = 18;

/// How many pixels a unit of the plane takes at a zoom.
double pixelsPerUnit(double zoom);

/// A picture of a part of the plane, transparent at first. It takes shapes on the plane and skips what lies
/// outside; pens stay in pixels.
class Canvas {
public:
    Canvas(QPointF centre, double zoom, QSize size);

    double zoom() const { return _zoom; }
    int zoomLevel() const { return qRound(_zoom); }
    double scale() const { return _toPixels.m11(); }

    /// The part of the plane that the picture shows, with a margin for wide lines.
    const QRectF& area() const { return _area; }
    bool shows(const Outline& outline) const { return touches(_area, outline.bounds); }

    const QTransform& toPixels() const { return _toPixels; }

    /// An outline in pixels, without the points that make no difference to the picture.
    QPolygonF pixelsOf(const Outline& outline) const;

    /// A brush whose pattern repeats after the given distance on the plane.
    QBrush textureBrush(const QImage& pattern, double period, QPointF origin = {}) const;

    void fillAll(const QBrush& brush);
    void fill(const Outline& ring, const QBrush& brush, const QPen& pen = Qt::NoPen);

    /// Fills what an even number of the rings hold, or none of them.
    void fillOutside(const std::vector<Outline>& rings, const QBrush& brush);

    void stroke(const Outline& line, const QPen& pen);
    void stroke(const std::vector<Outline>& lines, const QPen& pen);

    QPainter& painter() { return _painter; }

    /// Ends the painting.
    QImage finish();

private:
    double _zoom;
    QTransform _toPixels;
    QRectF _area;
    QImage _image;
    QPainter _painter;
};

/// A solid pen with round ends and joints.
QPen roundPen(const QColor& colour, double width);

} // namespace kestrin::demo
