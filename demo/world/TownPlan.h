#pragma once

#include "demo/world/World.h"

// A town is planned on a grid of blocks whose origin is the crossing of its main streets. The grid is
// straight in the middle and bends towards the edge.

namespace kestrin::demo {

/// Where the school's town must lie for its campus to be at CAMPUS_POSITION.
Position homeTownPosition();

/// Where a point of a town's grid lies on the plane.
QPointF gridPoint(const Town& town, QPointF cell);

/// Adds a town's roads, areas and blocks to the world. The home town also gets the campus and the river.
void layOutTown(const Town& town, bool isHome, World& world);

} // namespace kestrin::demo
