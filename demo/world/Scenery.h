#pragma once

#include "demo/world/World.h"

#include <functional>

// What is too plentiful to keep. It is made anew for each picture, and comes out the same every time.

namespace kestrin::demo {

/// The side of a field: half a mile.
inline constexpr double FIELD_METRES = 805;

/// The outlines of a block's buildings, each with four corners in the order of the block's own.
std::vector<QPolygonF> buildingsOf(const Block& block);

/// Calls back for each square of a grid over the plane that touches the area and is in the farm belt, which
/// lies around the fictional towns.
void forEachFarmSquare(const QRectF& area, double side,
                       const std::function<void(QPoint, const QRectF&)>& visit);

/// The woods and ponds of the countryside that touch the area.
std::vector<Area> woodsAndPonds(const QRectF& area);

} // namespace kestrin::demo
