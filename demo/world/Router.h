#pragma once

#include "demo/world/World.h"

#include <optional>

namespace kestrin::demo {

enum class RouteType { Fastest, Shortest, Pedestrian };

/// A straight piece of a route.
struct Step {
    const Road* road = nullptr;
    QPointF from;
    QPointF to;
    double metres = 0;
    double seconds = 0;
};

/// The way between two stops. It has at least one step, even when they are the same.
struct Leg {
    std::vector<Step> steps;

    double metres() const;
    double seconds() const;
    QPolygonF line() const;
};

/// The best way between the roads nearest to two points; none when a point is far from all roads.
std::optional<Leg> findLeg(QPointF from, QPointF to, RouteType type);

} // namespace kestrin::demo
