#pragma once

#include "demo/world/Geometry.h"

#include <QString>

#include <vector>

namespace kestrin::demo {

/// The name of a country, a state or a sea.
struct RegionName {
    QString text;
    QPointF point;
    int firstZoom = 0;
};

/// The real part of the demo's world, as far as the low zooms show it.
struct Earth {
    /// Of seas and lakes alike: a point is on land when an odd number of these rings hold it.
    std::vector<Outline> shores;
    std::vector<Outline> borders;
    std::vector<Outline> stateLines;
    std::vector<Outline> rivers;
    std::vector<RegionName> countries;
    std::vector<RegionName> states;
    std::vector<RegionName> seas;
};

/// Read at the first call and never changed, so every thread may use it.
const Earth& earth();

} // namespace kestrin::demo
