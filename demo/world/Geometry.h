#pragma once

#include <QPolygonF>
#include <QRectF>

namespace kestrin::demo {

/// A line on the plane, with its bounds at hand for culling. That of a ring ends where it starts.
struct Outline {
    explicit Outline(QPolygonF line) : points(std::move(line)), bounds(points.boundingRect()) {}

    QPolygonF points;
    QRectF bounds;
};

double length(QPointF vector);

/// The point at the given share of the way from a to b.
QPointF mix(QPointF a, QPointF b, double share);

QPointF nearestOnSegment(QPointF point, QPointF a, QPointF b);

/// The vector of length 1 that points to the right of the given one, with y growing downwards.
QPointF rightOf(QPointF direction);

/// Unlike QRectF::intersects, also true for a rectangle without width or height.
bool touches(const QRectF& a, const QRectF& b);

/// A number in [0, 1) that looks random but is fixed by its arguments, so that neighbouring tiles agree.
double chance(int a, int b, int salt = 0);

/// An irregular rounded ring that about fills the rectangle; a roughness of 0 gives an ellipse.
QPolygonF blob(const QRectF& bounds, double roughness, int seed);

} // namespace kestrin::demo
