#pragma once

#include "maplib/LatLngCollection.h"
#include "runtime/xml/XmlElement.h"

#include <optional>
#include <vector>

namespace kestrin::maplib {

/// The course of a route.
struct RouteShape {
    LatLngCollection points;
    /// The index of each leg's first point, as the service gave it.
    std::vector<int> legIndexes;

    /// The points of each leg. Neighbours share a point and never overlap further, what lies outside the
    /// shape is left out, and there are no more legs than points.
    std::vector<LatLngCollection> legs() const;
};

/// What an answer of the directions service says about a route, with every coordinate checked.
struct RouteAnswer {
    /// None when a coordinate is not a number or lies off the globe.
    static std::optional<RouteAnswer> read(const XmlElement& xml);

    /// The root of the answer.
    XmlElement xml;
    /// None without "shapePoints". Only raw points are read; `decompress` turns compressed ones into those.
    std::optional<RouteShape> shape;
    /// The "locations" element, in which each location has a position; null when the answer has none.
    XmlElement locations;
};

/// Whether the answer's status is "0", the only one with which a route is drawn.
bool isRouteFound(const XmlElement& answer);

/// The points of a "shapePoints" element, rounded to six decimals: raw points, or compressed text in any
/// other format, at six decimals for "cmp6" and else at five. None when a point is no position.
std::optional<LatLngCollection> readShapePoints(const XmlElement& shapePoints, const QString& format);

/// Rewrites the compressed shape of an answer as raw points and returns the answer; null without a route.
XmlElement decompress(const XmlElement& answer);

} // namespace kestrin::maplib
