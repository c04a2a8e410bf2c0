/*
 * Keeps a rectangle as two corners and grows it point by point. `around` puts both corners on the
 * first point, then `setBounds` extends them by the rest. Building a `LatLng` from two numbers
 * rounds it, while copying one, as `around` does, keeps every digit.
 */
#include "maplib/tilemap/RectLL.h"

#include "maplib/RectXY.h"

#include <algorithm>
#include <numeric>

namespace kestrin::maplib {

RectLL::RectLL(const LatLng& ul, const LatLng& lr)
{
    setUpperLeft(ul);
    setLowerRight(lr);
}

std::optional<RectLL> RectLL::around(std::span<const LatLng> points)
{
    if (points.empty()) {
        return std::nullopt;
    }
    RectLL bounds;
    bounds._ul = bounds._lr = points.front();
    bounds.setBounds(points);
    return bounds;
}

void RectLL::setUpperLeft(const LatLng& ul)
{
    _ul = LatLng(ul.lat(), ul.lng());
}

void RectLL::setLowerRight(const LatLng& lr)
{
    _lr = LatLng(lr.lat(), lr.lng());
}

LatLng RectLL::center() const
{
    return {std::midpoint(_lr.lat(), _ul.lat()), std::midpoint(_ul.lng(), _lr.lng())};
}

void RectLL::extend(const LatLng& point)
{
    // For example, 40, -75 - 39, -74 extended by 41, -73 becomes 41, -75 - 39, -73.
    _ul.setLatLng(std::max(_ul.lat(), point.lat()), std::min(_ul.lng(), point.lng()));
    _lr.setLatLng(std::min(_lr.lat(), point.lat()), std::max(_lr.lng(), point.lng()));
}

void RectLL::setBounds(std::span<const LatLng> points)
{
    // With no points or just one, the rectangle stays as it is.
    for (size_t i = 1; i < points.size(); ++i) {
        extend(points[i]);
    }
}

QString RectLL::toString() const
{
    return RectXY(_ul.point(), _lr.point()).toString();
}

} // namespace kestrin::maplib
