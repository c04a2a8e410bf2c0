#include "demo/paint/Roads.h"

#include "demo/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace kestrin::demo {
namespace {

/// Roads grow more slowly than the map does, so that they stay visible from afar.
struct Gauge {
    int firstZoom;
    double widthAtZoom16;
    double growthPerZoom;
    double leastWidthPerZoom;
};

constexpr Gauge GAUGES[] = {{15, 2.6, 1.5, 0}, {12, 8.5, 1.7, 0}, {10, 12, 1.52, 0}, {3, 14, 1.42, 0.24}};

void strokeAll(Canvas& canvas, RoadClass kind, const QPen& pen)
{
    for (const Road& road : world().roads) {
        if (road.kind == kind) {
            canvas.stroke(road.line, pen);
        }
    }
}

} // namespace

double roadWidth(RoadClass kind, double zoom)
{
    const Gauge& gauge = GAUGES[int(kind)];
    if (qRound(zoom) < gauge.firstZoom) {
        return 0;
    }
    return std::max(gauge.widthAtZoom16 * std::pow(gauge.growthPerZoom, zoom - 16),
                    gauge.leastWidthPerZoom * zoom);
}

void paintRoads(Canvas& canvas, const RoadPalette& palette)
{
    // All casings lie under all surfaces, so that roads open into each other where they meet.
    for (const bool casing : {true, false}) {
        for (const RoadClass kind :
             {RoadClass::Footpath, RoadClass::Street, RoadClass::Arterial, RoadClass::Highway}) {
            const RoadColours& colours = palette[size_t(kind)];
            if (const double width = roadWidth(kind, canvas.zoom()); width > 0) {
                strokeAll(canvas, kind,
                          casing ? roundPen(colours.casing, width + std::min(0.5 + width / 4, 2.0))
                                 : roundPen(colours.surface, width));
            }
        }
    }
}

} // namespace kestrin::demo
