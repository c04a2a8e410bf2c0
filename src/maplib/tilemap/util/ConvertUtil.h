#pragma once

#include "maplib/LatLng.h"

#include <QPoint>
#include <QPointF>

/// Spherical Web Mercator. World coordinates are the pixels of the one tile of zoom 0, with x growing
/// eastward from longitude -180 and y southward; pixel coordinates are those times 2^zoom.
/// Nothing is clamped or wrapped, and a point that is not a number raises when it becomes a position.
namespace kestrin::maplib::ConvertUtil {

QPointF pixelCoordsFromLatLng(const LatLng& position, int zoom);
LatLng latLngFromPixelCoords(QPointF pixel, int zoom);

/// Another name for latLngFromPixelCoords().
LatLng getLLfromPcoords(QPointF pixel, int zoom);

/// The poles land on the northern and southern edges of the world.
QPointF worldCoordinateFromLatLng(const LatLng& position);
LatLng latlngFromWorldCoords(QPointF world);

/// The top-left pixel of a view of that size around the centre pixel.
QPointF getTlMapPosition(QPointF center, double width, double height);

double degreeToRadian(double degrees);
double radianToDegree(double radians);
double sinh(double x);

int getTilesAcross(int zoom);
QPointF tileCoordPixFromWorldCoord(QPointF world, int zoom);

/// The column and row of a tile, from a longitude in x and a pixel coordinate in y.
QPoint tileFromTilePixelCoord(QPointF longitudeAndPixelY, int zoom);

/// The column and row of the tile that holds the position.
QPoint tileXYFromLatLng(const LatLng& position, int zoom);

} // namespace kestrin::maplib::ConvertUtil
