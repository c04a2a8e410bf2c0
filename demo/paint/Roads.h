#pragma once

#include "demo/world/World.h"

#include <QColor>

#include <array>

namespace kestrin::demo {

class Canvas;

struct RoadColours {
    QRgb surface;
    QRgb casing;
};

/// The colours of each RoadClass, in its order.
using RoadPalette = std::array<RoadColours, 4>;

/// How wide a map draws a road, in pixels; 0 when it leaves the road out at that zoom.
double roadWidth(RoadClass kind, double zoom);

/// Draws all roads of a map, with the more important ones on top.
void paintRoads(Canvas& canvas, const RoadPalette& palette);

} // namespace kestrin::demo
