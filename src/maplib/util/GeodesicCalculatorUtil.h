#pragma once

#include "maplib/LatLng.h"

/// Distances on the WGS 84 ellipsoid.
namespace kestrin::maplib::GeodesicCalculatorUtil {

/// Vincenty's inverse formula. NaN for nearly antipodal positions, where its iteration does not settle.
double calculateGeodesicDistance(const LatLng& from, const LatLng& to,
                                 DistanceUnits units = DistanceUnits::MILES);

/// The angle at the earth's centre over a chord of that length, in degrees unless radians are asked for.
/// NaN for a chord longer than the earth's diameter.
double calculateGeodesicArcAngle(double distance, DistanceUnits units, bool radians = false);

} // namespace kestrin::maplib::GeodesicCalculatorUtil
