/*
 * Cuts polygons and lines to a box by treating its four edges one after another. A polygon goes
 * through each edge as a whole ring, with the result of one cut feeding the next, while a line is
 * cut segment by segment and its touching pieces are joined again. Between cuts, points may still
 * lie beyond edges that have not had their turn, so a result is valid only after all of them.
 */
#include "maplib/tilemap/draw/Clipper.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <optional>

namespace kestrin::maplib::Clipper {

namespace {

using Edge = ClipRectangle::Edge;

constexpr std::array EDGES{Edge::CP_LEFT, Edge::CP_RIGHT, Edge::CP_TOP, Edge::CP_BOTTOM};

// The comparisons include the edge itself and take the top as the smaller y, so a box needs l <= r
// and t <= b.
bool isInside(QPointF point, Edge edge, const ClipRectangle& box)
{
    switch (edge) {
    case Edge::CP_LEFT:
        return point.x() >= box.l;
    case Edge::CP_RIGHT:
        return point.x() <= box.r;
    case Edge::CP_TOP:
        return point.y() >= box.t;
    case Edge::CP_BOTTOM:
        return point.y() <= box.b;
    }
    return false;
}

/// Where the line from a point inside an edge to one outside it meets that edge.
QPointF crossing(QPointF inside, QPointF outside, Edge edge, const ClipRectangle& box)
{
    // One point is inside and the other strictly outside, so they differ in the coordinate divided
    // by below and it cannot be zero. With the left edge at 0, (4, 0) inside and (-4, 8) outside
    // meet it at (0, 4). The edge's own coordinate is returned unrounded, so isInside accepts the
    // new point at this edge.
    const QPointF along = outside - inside;
    if (edge == Edge::CP_LEFT || edge == Edge::CP_RIGHT) {
        const double x = edge == Edge::CP_LEFT ? box.l : box.r;
        return {x, inside.y() + along.y() * (x - inside.x()) / along.x()};
    }
    const double y = edge == Edge::CP_TOP ? box.t : box.b;
    return {inside.x() + along.x() * (y - inside.y()) / along.y(), y};
}

ClipResult clipAtEdge(const QPolygonF& points, Edge edge, const ClipRectangle& box)
{
    ClipResult result;
    // Starting from the last point also cuts the side that closes the ring. For an empty polygon
    // value() yields a default point, and the loop does not run.
    QPointF previous = points.value(points.size() - 1);
    for (const QPointF& point : points) {
        const bool inside = isInside(point, edge, box);
        // The crossing goes in before the point itself, which keeps the ring's order. At a left
        // edge of 0, the triangle (-4, 0), (4, 0), (4, 4) becomes (0, 2), (0, 0), (4, 0), (4, 4).
        if (inside != isInside(previous, edge, box)) {
            result.points << (inside ? crossing(point, previous, edge, box)
                                     : crossing(previous, point, edge, box));
        }
        if (inside) {
            result.points << point;
        }
        previous = point;
    }
    return result;
}

std::optional<QLineF> clipSegment(QPointF from, QPointF to, const ClipRectangle& box)
{
    for (const Edge edge : EDGES) {
        const bool fromInside = isInside(from, edge, box);
        const bool toInside = isInside(to, edge, box);
        // The ends may already have been moved by earlier edges, which is how a segment passing a
        // corner is dropped. In a box from 0 to 10, (-2, 9) to (3, 14) is first cut to start at
        // (0, 11), and then both ends lie below the bottom.
        if (!fromInside && !toInside) {
            return std::nullopt;
        }
        if (!fromInside) {
            from = crossing(to, from, edge, box);
        } else if (!toInside) {
            to = crossing(from, to, edge, box);
        }
    }
    return QLineF(from, to);
}

} // namespace

QPolygonF clippoly(int count, const QPolygonF& points, const ClipRectangle& box)
{
    // A count that is negative or larger than the list is brought into range, as first() requires.
    ClipResult result{points.first(std::clamp<qsizetype>(count, 0, points.size()))};
    for (const Edge edge : EDGES) {
        result = clipAtEdge(result.points, edge, box);
    }
    return result.points;
}

std::vector<QPolygonF> clipPolyline(const QPolygonF& points, const ClipRectangle& box)
{
    std::vector<QPolygonF> stretches;
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (const auto segment = clipSegment(points[i - 1], points[i], box)) {
            // A piece that starts where the last one ended continues it. Otherwise the line left
            // the box in between, and a new stretch keeps the gap open.
            if (stretches.empty() || stretches.back().last() != segment->p1()) {
                stretches.emplace_back() << segment->p1();
            }
            stretches.back() << segment->p2();
        }
    }
    return stretches;
}

} // namespace kestrin::maplib::Clipper
