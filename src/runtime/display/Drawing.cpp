/*
 * Records what a pen draws as a list of figures, then measures, hit-tests and paints those
 * figures. Each step goes through `trace`, which appends it to the open fill and the open line at
 * once; `_fill` and `_line` are indexes into `_figures`, so they stay valid when the vector grows.
 * A line figure is begun by the first step under a line style, which puts it after its fill and so
 * above it. `_pen`, `_outlineStart` and `_penLifted` tell the next step where to start and whether
 * an outline is still to be closed.
 */
#include "runtime/display/Drawing.h"

#include "runtime/Numbers.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

#include <QPainter>
#include <QSet>

#include <algorithm>

namespace kestrin {
namespace {

double widthOf(const LineStyle& style)
{
    // A width of 0 counts as 1, so a hairline reaches 0.5 to each side in the bounds and the hit
    // test.
    return std::max(style.width, 1.0);
}

bool isNearSegment(QPointF point, QPointF from, QPointF to, double distance)
{
    const QPointF along = to - from;
    const double lengthSquared = QPointF::dotProduct(along, along);
    // The place of the nearest point along the segment, held to its ends; a segment of no length
    // is measured from `from`. For (0, 0) to (10, 0) and the point (12, 3) it is 120 / 100, held
    // to 1, so the gap is (2, 3) and its square 13.
    const double share = lengthSquared > 0
                             ? std::clamp(QPointF::dotProduct(point - from, along) / lengthSquared, 0.0, 1.0)
                             : 0;
    const QPointF gap = point - from - share * along;
    return QPointF::dotProduct(gap, gap) <= distance * distance;
}

/// Moves the upright and level edges of a path to where a line of that width is crisp: the middle of pixels
/// for an odd width, their edges for an even one. Rounding the other points would only make curves lumpy.
QPainterPath onWholePixels(QPainterPath path, double width)
{
    QSet<double> uprights;
    QSet<double> levels;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPainterPath::Element from = path.elementAt(i - 1);
        const QPainterPath::Element to = path.elementAt(i);
        if (from.x == to.x) {
            uprights.insert(to.x);
        }
        if (from.y == to.y) {
            levels.insert(to.y);
        }
    }

    // The offset goes to every point, so curves move along with the edges, but just the edge
    // coordinates are rounded first. An upright at 10.3 lands on 10.5 for width 1 and on 10 for
    // width 2.
    const double offset = toInt(std::round(width)) % 2 == 0 ? 0 : 0.5;
    const auto hinted = [offset](double value, const QSet<double>& edges) {
        return (edges.contains(value) ? std::round(value) : value) + offset;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        path.setElementPositionAt(i, hinted(element.x, uprights), hinted(element.y, levels));
    }
    return path;
}

/// A fill goes where its outline goes, so that no seam opens between them.
void paintFill(QPainter& painter, const QPainterPath& path, const QBrush& fill,
               const std::optional<LineStyle>& outline)
{
    const bool hinted = outline && outline->pixelHinting;
    painter.fillPath(hinted ? onWholePixels(path, widthOf(*outline)) : path, fill);
}

void paintLine(QPainter& painter, const QPainterPath& path, const LineStyle& style)
{
    const double width = style.width > 0 ? style.width : 1;
    const QPen pen(toColor(style.color, style.alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPainterPath placed = style.pixelHinting ? onWholePixels(path, width) : path;
    const QTransform transform = painter.worldTransform();
    if (style.scales && style.width > 0) {
        painter.strokePath(placed, pen);
        return;
    }
    // A width that does not scale is stroked in the painter's untransformed units, so the path is
    // mapped beforehand: at a scale of 3, width 2 stays 2 here but becomes 6 above. The transform
    // is put back for the figures that follow.
    painter.setWorldTransform({});
    painter.strokePath(transform.map(placed), pen);
    painter.setWorldTransform(transform);
}

} // namespace

QRectF Drawing::Figure::bounds() const
{
    // A fill that was begun but never drawn in has no extent.
    if (path.isEmpty()) {
        return {};
    }
    return grown(path.boundingRect(), line ? widthOf(*line) / 2 : 0);
}

bool Drawing::Figure::contains(QPointF point) const
{
    if (!bounds().contains(point)) {
        return false;
    }
    if (!line) {
        return path.contains(point);
    }
    // Measuring the distance to the segments is far quicker than outlining a long route.
    if (!polylines) {
        // Curves are flattened once and kept until `trace` changes the path.
        polylines = path.toSubpathPolygons();
    }
    const double reach = widthOf(*line) / 2;
    return std::ranges::any_of(*polylines, [&](const QPolygonF& points) {
        // The search for neighbours serves to visit each pair of successive points. Subpaths are
        // searched one by one, so the jump between two of them is never hit.
        return std::adjacent_find(points.begin(), points.end(), [&](QPointF from, QPointF to) {
                   return isNearSegment(point, from, to, reach);
               }) != points.end();
    });
}

void Drawing::clear()
{
    _figures.clear();
    _fill.reset();
    _line.reset();
    _lineStyle.reset();
    _pen = _outlineStart = {};
    _penLifted = true;
    _object.invalidate();
}

bool Drawing::isEmpty() const
{
    // A fill without any steps leaves a figure with an empty path, so counting figures would not
    // do.
    return std::ranges::all_of(_figures, [](const Figure& figure) { return figure.path.isEmpty(); });
}

void Drawing::setLineStyle(const LineStyle& style)
{
    // The old style goes even if the new one is refused, so after a negative, infinite or NaN
    // width nothing is outlined. Figures already drawn keep their own copy of the style.
    clearLineStyle();
    if (style.width >= 0 && std::isfinite(style.width)) {
        _lineStyle = style;
    }
}

void Drawing::clearLineStyle()
{
    _lineStyle.reset();
    _line.reset();
}

void Drawing::beginFill(QRgb color, double alpha)
{
    beginFill(QBrush(toColor(color, alpha)));
}

void Drawing::beginFill(const Gradient& gradient)
{
    beginFill(toBrush(gradient));
}

void Drawing::beginFill(const QBrush& brush)
{
    // The previous outline must be closed first, while `_fill` still names its figure.
    endFill();
    _fill = _figures.size();
    _figures.push_back({.fill = brush, .outline = _lineStyle});
    // The outline has to lie above its fill, so it starts a figure of its own.
    _line.reset();
    // Makes the pen's place the start of the new outline; otherwise the closing edge would run to
    // the start of an earlier one.
    moveTo(_pen);
}

void Drawing::endFill()
{
    closeOutline();
    _fill.reset();
}

void Drawing::closeOutline()
{
    // Inside a fill, (0, 0), (10, 0), (10, 10) gets an edge back to (0, 0), which the line follows
    // too. Without a fill, an open line stays open.
    if (_fill && !_penLifted && _pen != _outlineStart) {
        lineTo(_outlineStart);
    }
    _penLifted = true;
}

void Drawing::beginLine()
{
    if (_lineStyle && !_line) {
        _line = _figures.size();
        // Starting at the pen lets a line go on from there when the style changes in the middle of
        // an outline.
        _figures.push_back({.path = QPainterPath(_pen), .line = _lineStyle});
    }
}

template <class Step>
void Drawing::trace(QPointF end, Step step)
{
    // This may add a figure and move the others in memory, so it comes before any reference to one
    // is taken.
    beginLine();
    for (const auto& index : {_fill, _line}) {
        if (index) {
            Figure& figure = _figures[*index];
            // The move is made late, at the first step, and from the old pen position, which is
            // why `_pen` changes after the loop.
            if (_penLifted) {
                figure.path.moveTo(_pen);
            }
            step(figure.path);
            figure.polylines.reset();
        }
    }
    _pen = end;
    _penLifted = false;
    _object.invalidate();
}

void Drawing::moveTo(QPointF point)
{
    if (isFinite(point)) {
        // The closing edge runs from the old pen to the old start, so both must still be in place.
        closeOutline();
        _pen = _outlineStart = point;
    }
}

void Drawing::lineTo(QPointF point)
{
    if (isFinite(point)) {
        trace(point, [&](QPainterPath& path) { path.lineTo(point); });
    }
}

void Drawing::curveTo(QPointF control, QPointF end)
{
    if (isFinite(control) && isFinite(end)) {
        trace(end, [&](QPainterPath& path) { path.quadTo(control, end); });
    }
}

template <class Step>
void Drawing::traceFigure(const QRectF& rect, Step step)
{
    if (isFinite(rect)) {
        moveTo(rect.topLeft());
        trace(rect.topLeft(), step);
        // The shape is closed in itself. With the pen lifted, no closing edge is added and the
        // next step begins a new subpath.
        _penLifted = true;
    }
}

void Drawing::drawRect(const QRectF& rect)
{
    traceFigure(rect, [&](QPainterPath& path) { path.addRect(rect); });
}

void Drawing::drawRoundRect(const QRectF& rect, double ellipseWidth, double ellipseHeight)
{
    if (isFinite(QPointF(ellipseWidth, ellipseHeight))) {
        traceFigure(rect, [&](QPainterPath& path) {
            path.addRoundedRect(rect, ellipseWidth / 2, ellipseHeight / 2);
        });
    }
}

void Drawing::drawEllipse(const QRectF& rect)
{
    traceFigure(rect, [&](QPainterPath& path) { path.addEllipse(rect); });
}

void Drawing::drawCircle(QPointF center, double radius)
{
    // A centre or radius that is not finite gives such a rectangle, which `traceFigure` skips.
    drawEllipse(grown(QRectF(center, center), radius));
}

QRectF Drawing::bounds() const
{
    QRectF bounds;
    for (const Figure& figure : _figures) {
        bounds |= figure.bounds();
    }
    return bounds;
}

bool Drawing::contains(QPointF point) const
{
    return std::ranges::any_of(_figures, [&](const Figure& figure) { return figure.contains(point); });
}

bool Drawing::isOpaqueRect() const
{
    constexpr int RECT_ELEMENTS = 5;
    // A rectangle's path is one move and four lines. A lone line figure fails here because its
    // default brush is not opaque.
    if (_figures.size() != 1 || !_figures[0].fill.isOpaque() ||
        _figures[0].path.elementCount() != RECT_ELEMENTS) {
        return false;
    }
    // Five elements can also be a slanted quadrilateral, so the path is compared with the
    // rectangle around it.
    QPainterPath rect;
    rect.addRect(_figures[0].path.boundingRect());
    return rect == _figures[0].path;
}

void Drawing::paint(QPainter& painter) const
{
    if (isOpaqueRect()) {
        painter.fillRect(_figures[0].path.boundingRect(), _figures[0].fill);
        return;
    }
    for (const Figure& figure : _figures) {
        if (!figure.line) {
            paintFill(painter, figure.path, figure.fill, figure.outline);
        } else if (figure.line->alpha > 0) {
            paintLine(painter, figure.path, *figure.line);
        }
    }
}

} // namespace kestrin
