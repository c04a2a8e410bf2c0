#pragma once

#include "demo/world/World.h"

#include <QRect>

// What interrupts a town's grid of streets. All positions here are on that grid, in blocks.

namespace kestrin::demo {

inline constexpr QPointF CAMPUS_CELL(-3, -3);

/// A rectangle of blocks without streets.
struct Ground {
    Cover cover;
    QRect cells;
    const char* name;
};

/// A building, a playing field or a water on a ground.
struct Feature {
    Cover cover;
    QPolygonF ring;
    const char* name = "";
};

/// A way across a ground, which starts and ends on the streets around it.
struct Way {
    RoadClass kind;
    QPolygonF line;
    const char* name;
};

struct Landmarks {
    std::vector<Ground> grounds;
    std::vector<Feature> features;
    std::vector<Way> ways;
    bool hasRiver = false;

    /// Whether the block at a cell is taken by a ground or the river's meadows.
    bool covers(QPoint cell) const;
};

Landmarks homeTownLandmarks();
Landmarks otherTownLandmarks();

} // namespace kestrin::demo
