/*
 * Small helpers for points and rectangles with floating-point coordinates.
 */
#pragma once

#include <QRectF>

#include <cmath>

namespace kestrin {

inline bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

inline bool isFinite(const QRectF& rect)
{
    // The bottom right corner is a sum, so a size that overflows it is caught too.
    return isFinite(rect.topLeft()) && isFinite(rect.bottomRight());
}

inline QRectF grown(const QRectF& rect, double margin)
{
    // A negative margin shrinks the rectangle.
    return rect.adjusted(-margin, -margin, margin, margin);
}

inline double distanceBetween(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace kestrin
