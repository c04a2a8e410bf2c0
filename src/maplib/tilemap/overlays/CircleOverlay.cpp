/*
 * Keeps no radius of its own: the getters read the first drawing, if it is a circle, and the
 * setters go through `changeCircle()`.
 */
#include "maplib/tilemap/overlays/CircleOverlay.h"

#include "maplib/tilemap/draw/MapDrawCircle.h"

namespace kestrin::maplib {

double CircleOverlay::radius() const
{
    const auto* circle = firstDrawingAs<MapDrawCircle>();
    return circle ? circle->radius() : 0;
}

void CircleOverlay::setRadius(double radius)
{
    // The unit stays empty in these values, which leaves it as it is.
    changeCircle({.radius = radius});
}

DistanceUnits CircleOverlay::radiusUnit() const
{
    const auto* circle = firstDrawingAs<MapDrawCircle>();
    return circle ? circle->radiusUnit() : DistanceUnits::MILES;
}

void CircleOverlay::setRadiusUnit(DistanceUnits unit)
{
    changeCircle({.radiusUnit = unit});
}

std::shared_ptr<MapDraw> CircleOverlay::createDefaultDrawing()
{
    return std::make_shared<MapDrawCircle>();
}

void CircleOverlay::changeCircle(const ShapeParams& values)
{
    setAll(values);
    // In the alternate state this asks for no redraw of the overlay.
    if (!altStateFlag()) {
        redrawIfDrawn();
    }
}

} // namespace kestrin::maplib
