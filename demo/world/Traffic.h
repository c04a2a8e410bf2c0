#pragma once

#include "demo/world/World.h"

namespace kestrin::demo {

struct Incident {
    bool roadworks = false;
    int severity = 0; ///< From 0 to 4.
    QString summary;
    QString description;
    RoadPoint place;
};

/// The same ones all day, on the arterials and the highways in and around the towns.
const std::vector<Incident>& incidents();

enum class Flow { Free, Slow, Jammed };

/// How traffic moves on a segment of a road. It backs up around the incidents.
Flow flowOn(const Road& road, qsizetype segment);

} // namespace kestrin::demo
