#pragma once

/// The flat-earth distances by which a line is thinned out.
namespace kestrin::maplib::DistanceApproximation {

inline constexpr double MILES_PER_LATITUDE = 69.170976;

/// The length of a degree of longitude at the nearest whole latitude. At the poles it counts as 1.
double milesPerLngDegree(double latitude);

} // namespace kestrin::maplib::DistanceApproximation
