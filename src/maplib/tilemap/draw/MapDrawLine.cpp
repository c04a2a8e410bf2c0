/*
 * Paints the line either straight or as one arc for each pair of neighbouring points. `draw()`
 * picks the way by `_geodesic`, and a change of that flag is redrawn through the parent overlay,
 * if there is one.
 */
#include "maplib/tilemap/draw/MapDrawLine.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/draw/GeodesicArc.h"
#include "maplib/tilemap/overlays/ShapeOverlay.h"
#include "maplib/util/GeodesicCalculatorUtil.h"

namespace kestrin::maplib {

namespace {

// How far beyond the view a line is painted, and so how far it can be dragged before a cut end shows.
constexpr double STRAIGHT_REACH = 5'000;
constexpr double GEODESIC_REACH = 50'000;

} // namespace

MapDrawLine::MapDrawLine(const MapDrawLine* copyFrom, bool geodesic) : MapDraw(copyFrom), _geodesic(geodesic)
{
}

void MapDrawLine::setGeodesic(bool geodesic)
{
    _geodesic = geodesic;
    if (parentShapeOverlay) {
        parentShapeOverlay->draw();
    }
}

std::shared_ptr<MapDraw> MapDrawLine::clone() const
{
    // The constructor does not read the flag from its source, so it is passed along.
    return std::make_shared<MapDrawLine>(this, _geodesic);
}

bool MapDrawLine::draw()
{
    if (!MapDraw::draw()) {
        return false;
    }
    if (_geodesic) {
        paintArcs();
        return !shapePoints().empty();
    }
    paintPolyline(getTranslatedShapePoints(), STRAIGHT_REACH);
    return true;
}

void MapDrawLine::paintArcs()
{
    using namespace GeodesicCalculatorUtil;

    const LatLngCollection& points = shapePoints();
    const QPolygonF pixels = getTranslatedShapePoints();
    // Points and pixels are matched by index. Starting at 1 means that fewer than two points paint
    // nothing.
    for (int i = 1; i < points.size(); ++i) {
        const double miles = calculateGeodesicDistance(points[i - 1], points[i], DistanceUnits::MILES);
        const double degrees = calculateGeodesicArcAngle(miles, DistanceUnits::MILES);
        // Latitudes -10 and 4 add up to -6 and bow south; a sum of 0 bows north.
        const Bow bow = points[i - 1].lat() + points[i].lat() < 0 ? Bow::South : Bow::North;
        paintPolyline(geodesicArc(pixels[i - 1], pixels[i], degrees, bow, map()->zoom()), GEODESIC_REACH);
    }
}

} // namespace kestrin::maplib
