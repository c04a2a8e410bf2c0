/*
 * Turns a ground radius into pixels and paints a circle of that size. `draw()` projects the centre
 * and a point `_radius` to the north of it, and the pixel distance between the two becomes the
 * radius of a polygon. The setters store their value and ask for a redraw, so the pixels are
 * worked out anew at each draw.
 */
#include "maplib/tilemap/draw/MapDrawCircle.h"

#include "maplib/tilemap/TileMap.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr double EARTH_RADIUS_MILES = 3963.205;
constexpr double EARTH_RADIUS_KILOMETERS = 6378.160187;
/// The pole itself is projected onto the edge of the map, which is nearer than the latitudes just short of
/// it.
constexpr double ALMOST_THE_POLE = 89.9999;

LatLng northOf(LatLng position, double distance, DistanceUnits unit)
{
    // The distance divided by the earth's radius is an angle in radians: 69.17 miles / 3963.205 is
    // about 0.01745, or 1 degree of latitude.
    const double earthRadius = unit == DistanceUnits::MILES ? EARTH_RADIUS_MILES : EARTH_RADIUS_KILOMETERS;
    const double lat = position.lat() + qRadiansToDegrees(distance / earthRadius);
    // Two degrees north of latitude 89 would be 91, which is cut to 89.9999, so a circle that
    // reaches over the pole stops growing there.
    position.setLat(std::clamp(lat, -ALMOST_THE_POLE, ALMOST_THE_POLE));
    return position;
}

/// One corner for each degree, starting straight below the centre.
QPolygonF circlePolygon(QPointF center, double radius)
{
    QPolygonF polygon;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const double angle = qDegreesToRadians(double(degrees));
        polygon << center + radius * QPointF(std::sin(angle), std::cos(angle));
    }
    return polygon;
}

} // namespace

MapDrawCircle::MapDrawCircle(const MapDrawCircle* copyFrom)
{
    if (copyFrom) {
        MapDrawCircle::copy(*copyFrom);
    }
}

void MapDrawCircle::setRadius(double radius)
{
    _radius = radius;
    redrawIfDrawn();
}

void MapDrawCircle::setRadiusUnit(DistanceUnits unit)
{
    if (std::exchange(_radiusUnit, unit) != unit) {
        redrawIfDrawn();
    }
}

void MapDrawCircle::copy(const MapDraw& other)
{
    if (const auto* circle = dynamic_cast<const MapDrawCircle*>(&other)) {
        _radius = circle->_radius;
        _radiusUnit = circle->_radiusUnit;
    }
    MapDraw::copy(other);
}

void MapDrawCircle::copyParams(const ShapeParams& values)
{
    MapDraw::copyParams(values);
    if (values.radius) {
        setRadius(*values.radius);
    }
    // Without a unit in the values the current one is passed, which `setRadiusUnit()` takes as no
    // change.
    setRadiusUnit(values.radiusUnit.value_or(_radiusUnit));
}

std::shared_ptr<MapDraw> MapDrawCircle::clone() const
{
    return std::make_shared<MapDrawCircle>(this);
}

bool MapDrawCircle::draw()
{
    if (!MapDraw::draw()) {
        return false;
    }
    const std::optional<LatLng> center = shapePoints().get(0);
    // Without a centre, or with an infinite or NaN radius, nothing is painted, yet the circle
    // still counts as drawn.
    if (center && std::isfinite(_radius)) {
        const QLineF toNorth(map()->llToPixWithDragOffset(*center),
                             map()->llToPixWithDragOffset(northOf(*center, _radius, _radiusUnit)));
        paintPolygon(circlePolygon(toNorth.p1(), toNorth.length()));
    }
    return true;
}

} // namespace kestrin::maplib
