#pragma once

#include "maplib/LatLng.h"

#include <span>

namespace kestrin::maplib {

/// A geographic rectangle, given by its north-west (`ul`) and south-east (`lr`) corners.
class RectLL {
public:
    RectLL() = default;

    /// Rounds the corners to six decimals.
    RectLL(const LatLng& ul, const LatLng& lr);

    /// The smallest rectangle that holds all the points, unrounded; none without points.
    static std::optional<RectLL> around(std::span<const LatLng> points);

    LatLng ul() const { return _ul; }
    LatLng lr() const { return _lr; }
    LatLng getUpperLeft() const { return _ul; }
    LatLng getLowerRight() const { return _lr; }

    /// These two keep every digit.
    void setUl(const LatLng& ul) { _ul = ul; }
    void setLr(const LatLng& lr) { _lr = lr; }

    /// These two round to six decimals.
    void setUpperLeft(const LatLng& ul);
    void setLowerRight(const LatLng& lr);

    /// The point midway between the corners, rounded to six decimals.
    LatLng center() const;

    /// Grows the rectangle to take in the point.
    void extend(const LatLng& point);

    /// Extends the rectangle by every point but the first, from which the caller has built it.
    void setBounds(std::span<const LatLng> points);

    /// For example "40.5, -75 - 39, -74".
    QString toString() const;

    bool operator==(const RectLL&) const = default;

private:
    LatLng _ul;
    LatLng _lr;
};

/// Any geographic rectangle. They are values, so there is only the one kind.
using IRectLL = RectLL;

} // namespace kestrin::maplib
