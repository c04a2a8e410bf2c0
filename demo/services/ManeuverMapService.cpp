/*
 * Paints a small map around a point of a session's route, with an arrow or ring that marks the
 * maneuver there. serveManeuverMap reads the centre, size and session, then paints streets, route,
 * labels and marker in that order, so labels stay readable on the route and the marker covers them
 * all. paintManeuver works in pixels, which keeps the marker's size the same at both zoom levels.
 */
#include "demo/paint/Canvas.h"
#include "demo/paint/Labels.h"
#include "demo/paint/StreetMap.h"
#include "demo/services/Services.h"
#include "demo/services/Trip.h"
#include "demo/services/Wire.h"
#include "demo/world/Projection.h"

#include <algorithm>

namespace kestrin::demo {
namespace {

constexpr int WIDE_PICTURE = 400;
constexpr double ARROW_ARM_PIXELS = 34;
constexpr QRgb ROUTE = 0x7DB4F5;
constexpr QRgb ROUTE_EDGE = 0x3B7DD8;
constexpr QRgb ARROW_EDGE = 0x173A6B;

/// The beginning of a line, up to a length.
QPolygonF beginningOf(const QPolygonF& line, double wanted)
{
    // The line needs at least one point. With points at 0, 20 and 60 on an axis and 34 wanted, the
    // first step is taken whole, and the second is cut at 14 / 40 of its length, which ends the
    // part at 34. A shorter line comes back whole.
    QPolygonF part{line.first()};
    for (qsizetype i = 1; i < line.size() && wanted > 0; ++i) {
        const double step = length(line[i] - line[i - 1]);
        part << (step > wanted ? mix(line[i - 1], line[i], wanted / step) : line[i]);
        wanted -= step;
    }
    return part;
}

/// An arrow along the route through one of its points, or a ring where the route ends.
void paintManeuver(Canvas& canvas, const QPolygonF& shape, qsizetype index)
{
    const QPolygonF pixels = canvas.toPixels().map(shape);
    QPainter& painter = canvas.painter();
    painter.setBrush(Qt::white);
    if (index + 1 == shape.size()) {
        painter.setPen(QPen(QColor(0xD2453D), 5));
        painter.drawEllipse(pixels.last(), 8, 8);
        return;
    }

    // The tail is measured backwards from the maneuver, so the points up to it are reversed first.
    QPolygonF behind = pixels.first(index + 1);
    std::ranges::reverse(behind);
    const QPolygonF tail = beginningOf(behind, ARROW_ARM_PIXELS);
    const QPolygonF shaft = beginningOf(pixels.sliced(index), ARROW_ARM_PIXELS);
    // The ring case has returned already, so the shaft has at least two points and a last
    // direction.
    const QPointF across = rightOf(shaft.last() - shaft[shaft.size() - 2]);
    const QPolygonF head(
        {shaft.last() + across * 8, shaft.last() - rightOf(across) * 12, shaft.last() - across * 8});
    // The dark pass is 9.5 wide and the white one 5.5, which leaves a rim of 2 on either side.
    for (const auto& [colour, rim] :
         {std::pair(QColor(ARROW_EDGE), 5.0), std::pair(QColor(Qt::white), 1.0)}) {
        painter.setPen(roundPen(colour, 4.5 + rim));
        painter.drawPolyline(tail);
        painter.drawPolyline(shaft);
        painter.setPen(roundPen(colour, rim));
        painter.drawPolygon(head);
    }
}

} // namespace

Response serveManeuverMap(const Request& request, const QString&)
{
    const std::optional<QPointF> centre = parsePoint(request.parameter("center"));
    if (!centre) {
        throw Refusal("The centre is missing or off the globe");
    }
    const QString sizeText = request.parameter("size");
    const QSize size = readSize(sizeText.section(',', 0, 0), sizeText.section(',', 1));
    const Outline route(shapeOf(Trip::ofSession(request.parameter("session")).legs()));

    Canvas canvas(*centre, size.width() > WIDE_PICTURE ? 17 : 16, size);
    paintStreetMap(canvas);
    canvas.stroke(route, roundPen(ROUTE_EDGE, 11));
    canvas.stroke(route, roundPen(ROUTE, 8));
    paintLabels(canvas, Backdrop::Light);
    // The marker sits on the route point nearest to the centre, not on the nearest spot between
    // two points.
    const auto nearest =
        std::ranges::min_element(route.points, {}, [&](QPointF point) { return length(point - *centre); });
    paintManeuver(canvas, route.points, nearest - route.points.begin());
    return pngResponse(canvas.finish());
}

} // namespace kestrin::demo
