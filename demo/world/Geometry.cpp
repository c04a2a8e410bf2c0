/*
 * Pure functions on plane vectors, rectangles and rings that share no state, so equal arguments
 * give equal shapes; blob() draws its one random number from chance().
 */
#include "demo/world/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrin::demo {

double length(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

QPointF mix(QPointF a, QPointF b, double share)
{
    return a + (b - a) * share;
}

QPointF nearestOnSegment(QPointF point, QPointF a, QPointF b)
{
    // The share is the point's projection on the segment, held to its ends: for a (0, 0), b (10,
    // 0) and the point (4, 3) it is 40 / 100, which gives (4, 0). A segment without length would
    // divide by zero.
    const double squared = QPointF::dotProduct(b - a, b - a);
    return squared == 0 ? a
                        : mix(a, b, std::clamp(QPointF::dotProduct(point - a, b - a) / squared, 0.0, 1.0));
}

QPointF rightOf(QPointF direction)
{
    const double size = length(direction);
    return size == 0 ? QPointF() : QPointF(-direction.y() / size, direction.x() / size);
}

bool touches(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

double chance(int a, int b, int salt)
{
    // Unsigned arithmetic wraps on overflow. Without the 1, three zeros would give a hash of 0,
    // which the steps below leave at 0.
    quint32 hash = quint32(a) * 0x9E3779B1U + quint32(b) * 0x85EBCA77U + quint32(salt) * 0xC2B2AE3DU + 1;
    hash = (hash ^ (hash >> 16)) * 0x7FEB352DU;
    hash = (hash ^ (hash >> 15)) * 0x846CA68BU;
    return (hash ^ (hash >> 16)) / 4294967296.0;
}

QPolygonF blob(const QRectF& bounds, double roughness, int seed)
{
    constexpr int CORNERS = 64;
    constexpr double TURN = 2 * std::numbers::pi;
    const double phase = TURN * chance(seed, 0);
    QPolygonF ring;
    for (int corner = 0; corner < CORNERS; ++corner) {
        const double angle = TURN * corner / CORNERS;
        const double waves = std::sin(2 * angle + phase) + 0.8 * std::sin(3 * angle + 5 * phase) +
                             0.4 * std::sin(5 * angle + 9 * phase) + 0.2 * std::sin(9 * angle + 3 * phase);
        // The waves stay within 2.4 of 0, so a roughness below 1 / 3.4, about 0.29, keeps the
        // radius positive.
        const double radius = 0.5 * (1 + roughness * (waves - 1));
        ring << bounds.center() +
                    radius * QPointF(bounds.width() * std::cos(angle), bounds.height() * std::sin(angle));
    }
    return ring << QPointF(ring.first());
}

} // namespace kestrin::demo
