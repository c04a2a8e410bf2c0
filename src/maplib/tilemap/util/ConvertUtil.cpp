/*
 * Converts between degrees, world coordinates, pixels and tile numbers. The way from degrees to
 * pixels and back leads through world coordinates, which do not depend on the zoom level; the zoom
 * only multiplies or divides by a power of two. Latitude goes through depthOf() and latitudeAt(),
 * which undo each other, while longitude is linear.
 */
#include "maplib/tilemap/util/ConvertUtil.h"

#include "maplib/Config.h"
#include "runtime/Numbers.h"

#include <cmath>
#include <numbers>

namespace kestrin::maplib::ConvertUtil {

namespace {

using std::numbers::pi;

constexpr double DEGREES_PER_RADIAN = 180 / pi;

double zoomFactor(int zoom)
{
    return std::ldexp(1.0, zoom);
}

/// How far down the world a latitude lies: 0 at its northern edge and 1 at its southern one.
double depthOf(double latitude)
{
    const double sine = std::sin(degreeToRadian(latitude));
    // At a pole the logarithm would be infinite, so the edge is returned directly. Latitudes just
    // short of a pole still fall outside 0 to 1: 89 degrees gives about -0.25.
    if (std::abs(sine) == 1) {
        return sine > 0 ? 0 : 1;
    }
    return 0.5 - std::log((1 + sine) / (1 - sine)) / (4 * pi);
}

double latitudeAt(double depth)
{
    // The formula would give about 85.05 degrees at the edges, so they are mapped to the poles, as
    // in depthOf(), and a pole survives the way there and back.
    if (depth == 0 || depth == 1) {
        return depth == 0 ? 90 : -90;
    }
    return radianToDegree(std::atan(sinh(pi - 2 * pi * depth)));
}

} // namespace

QPointF pixelCoordsFromLatLng(const LatLng& position, int zoom)
{
    return tileCoordPixFromWorldCoord(worldCoordinateFromLatLng(position), zoom);
}

LatLng latLngFromPixelCoords(QPointF pixel, int zoom)
{
    return latlngFromWorldCoords(pixel / zoomFactor(zoom));
}

LatLng getLLfromPcoords(QPointF pixel, int zoom)
{
    return latLngFromPixelCoords(pixel, zoom);
}

QPointF worldCoordinateFromLatLng(const LatLng& position)
{
    // Longitude 0 on the equator gives (0.5, 0.5) times the tile size, the middle of the world.
    return QPointF((position.lng() + 180) / 360, depthOf(position.lat())) * Config::TILE_SIZE;
}

LatLng latlngFromWorldCoords(QPointF world)
{
    return {latitudeAt(world.y() / Config::TILE_SIZE), world.x() / Config::TILE_SIZE * 360 - 180};
}

QPointF getTlMapPosition(QPointF center, double width, double height)
{
    return center - QPointF(width, height) / 2;
}

double degreeToRadian(double degrees)
{
    return degrees / DEGREES_PER_RADIAN;
}

double radianToDegree(double radians)
{
    return radians * DEGREES_PER_RADIAN;
}

double sinh(double x)
{
    return std::sinh(x);
}

int getTilesAcross(int zoom)
{
    return toInt(zoomFactor(zoom));
}

QPointF tileCoordPixFromWorldCoord(QPointF world, int zoom)
{
    return world * zoomFactor(zoom);
}

QPoint tileFromTilePixelCoord(QPointF longitudeAndPixelY, int zoom)
{
    // Columns are equally wide in degrees, so x needs no projection. At zoom 2 a tile spans 90
    // degrees and longitude 100 lies in column 3; longitude 180 gives 4, one past the last column.
    // Rounding down, not towards zero, puts positions just west or north of the world into tile
    // -1.
    const double degreesPerTile = 360 / zoomFactor(zoom);
    return {toInt(std::floor((longitudeAndPixelY.x() + 180) / degreesPerTile)),
            toInt(std::floor(longitudeAndPixelY.y() / Config::TILE_SIZE))};
}

QPoint tileXYFromLatLng(const LatLng& position, int zoom)
{
    return tileFromTilePixelCoord({position.lng(), pixelCoordsFromLatLng(position, zoom).y()}, zoom);
}

} // namespace kestrin::maplib::ConvertUtil
