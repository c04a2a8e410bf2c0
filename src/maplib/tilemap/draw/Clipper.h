#pragma once

#include <QPolygonF>

#include <vector>

namespace kestrin::maplib {

/// The top, bottom, left and right edges of a box in pixels. A point on an edge lies inside.
struct ClipRectangle {
    enum Edge { CP_LEFT, CP_RIGHT, CP_TOP, CP_BOTTOM };

    double t = 0;
    double b = 0;
    double l = 0;
    double r = 0;
};

/// What is left of a polygon after it was cut at one edge.
struct ClipResult {
    QPolygonF points;

    int v() const { return int(points.size()); }
};

/// Cuts figures to a box, so that their coordinates stay small however far the map is zoomed in.
namespace Clipper {

/// Cuts the polygon of the first `count` points by the Sutherland-Hodgman method.
QPolygonF clippoly(int count, const QPolygonF& points, const ClipRectangle& box);

/// The stretches of a line that lie in the box. Each segment is cut by itself, so none changes its course.
std::vector<QPolygonF> clipPolyline(const QPolygonF& points, const ClipRectangle& box);

} // namespace Clipper

} // namespace kestrin::maplib
