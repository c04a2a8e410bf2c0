#include "demo/paint/Canvas.h"

#include "demo/world/Projection.h"

#include <QPainterPath>

#include <cmath>

namespace kestrin::demo {
namespace {

constexpr double MARGIN_PIXELS = 32;
constexpr double FINEST_DETAIL_PIXELS = 0.8;

/// One bit for each edge of the rectangle that the point is beyond.
int edgesPassed(QPointF point, const QRectF& rect)
{
    return (point.x() < rect.left() ? 1 : 0) | (point.x() > rect.right() ? 2 : 0) |
           (point.y() < rect.top() ? 4 : 0) | (point.y() > rect.bottom() ? 8 : 0);
}

/// Cuts off what lies beyond a line, where the product of a point and the normal exceeds the limit. The
/// outline runs along that line instead.
QPolygonF cutOff(const QPolygonF& points, QPointF normal, double limit)
{
    QPolygonF kept;
    double lastExcess = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double excess = QPointF::dotProduct(points[i], normal) - limit;
        if (i > 0 && (excess > 0) != (lastExcess > 0)) {
            kept << mix(points[i - 1], points[i], lastExcess / (lastExcess - excess));
        }
        if (excess <= 0 || i == 0 || i + 1 == points.size()) {
            kept << points[i] - normal * std::max(excess, 0.0);
        }
        lastExcess = excess;
    }
    return kept;
}

/// Qt takes up to a second for a shape that reaches far beyond the picture.
QPolygonF clipped(const QPolygonF& points, const QRectF& rect)
{
    const QPolygonF column = cutOff(cutOff(points, {-1, 0}, -rect.left()), {1, 0}, rect.right());
    return cutOff(cutOff(column, {0, -1}, -rect.top()), {0, 1}, rect.bottom());
}

} // namespace

double pixelsPerUnit(double zoom)
{
    return TILE_SIZE * std::exp2(zoom) / planeBounds().width();
}

Canvas::Canvas(QPointF centre, double zoom, QSize size)
    : _zoom(zoom), _image(size, QImage::Format_ARGB32_Premultiplied)
{
    const double factor = pixelsPerUnit(zoom);
    const QPointF middle = QPointF(size.width(), size.height()) / 2;
    const QPointF shift = middle - centre * factor;
    const QPointF reach = (middle + QPointF(MARGIN_PIXELS, MARGIN_PIXELS)) / factor;
    _toPixels = QTransform(factor, 0, 0, factor, shift.x(), shift.y());
    _area = QRectF(centre - reach, centre + reach);

    _image.fill(Qt::transparent);
    _painter.begin(&_image);
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

QPolygonF Canvas::pixelsOf(const Outline& outline) const
{
    const QPolygonF& points = outline.points;
    const double finest = FINEST_DETAIL_PIXELS / scale();
    QPolygonF kept{points.first()};
    QPointF last = points.first();
    int lastEdges = edgesPassed(last, _area);
    int nextEdges = edgesPassed(points[1], _area);
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        const int edges = std::exchange(nextEdges, edgesPassed(points[i + 1], _area));
        // Between neighbours that are all beyond the same edge, a shortcut stays out of sight.
        if ((lastEdges & edges & nextEdges) == 0 && (points[i] - last).manhattanLength() >= finest) {
            last = points[i];
            lastEdges = edges;
            kept << last;
        }
    }
    kept << points.last();
    return _toPixels.map(_area.contains(outline.bounds) ? kept : clipped(kept, _area));
}

QBrush Canvas::textureBrush(const QImage& pattern, double period, QPointF origin) const
{
    // Qt's fixed-point texture coordinates overflow when the pattern starts far from the picture.
    const double pixels = period * scale();
    const QPointF start = _toPixels.map(origin);
    const double factor = pixels / pattern.width();
    QBrush brush(pattern);
    brush.setTransform({factor, 0, 0, factor, std::fmod(start.x(), pixels), std::fmod(start.y(), pixels)});
    return brush;
}

void Canvas::fillAll(const QBrush& brush)
{
    _painter.fillRect(_image.rect(), brush);
}

void Canvas::fill(const Outline& ring, const QBrush& brush, const QPen& pen)
{
    if (shows(ring)) {
        _painter.setPen(pen);
        _painter.setBrush(brush);
        _painter.drawPolygon(pixelsOf(ring));
    }
}

void Canvas::fillOutside(const std::vector<Outline>& rings, const QBrush& brush)
{
    QPainterPath path;
    path.addRect(_toPixels.mapRect(_area));
    for (const Outline& ring : rings) {
        if (shows(ring)) {
            path.addPolygon(pixelsOf(ring));
            path.closeSubpath();
        }
    }
    _painter.fillPath(path, brush);
}

void Canvas::stroke(const Outline& line, const QPen& pen)
{
    if (shows(line)) {
        _painter.setPen(pen);
        _painter.drawPolyline(pixelsOf(line));
    }
}

void Canvas::stroke(const std::vector<Outline>& lines, const QPen& pen)
{
    for (const Outline& line : lines) {
        stroke(line, pen);
    }
}

QImage Canvas::finish()
{
    _painter.end();
    return _image;
}

QPen roundPen(const QColor& colour, double width)
{
    // On a thin line nobody can tell round joints from the much cheaper bevelled ones.
    constexpr double THIN = 5;
    return {colour, width, Qt::SolidLine, Qt::RoundCap, width < THIN ? Qt::BevelJoin : Qt::RoundJoin};
}

} // namespace kestrin::demo
