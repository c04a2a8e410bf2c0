/*
 * Checks distances along the ellipsoid's surface and the angle that a straight chord spans at the
 * centre of a sphere.
 */
#include "maplib/util/GeodesicCalculatorUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrin::maplib {
namespace {

using namespace GeodesicCalculatorUtil;

TEST(Geodesic, AgreesWithKnownDistancesOnTheEllipsoid)
{
    const struct {
        LatLng from;
        LatLng to;
        double kilometers;
    } cases[] = {
        {{0, 0}, {0, 1}, 111.3195},                                    // a degree of the equator
        {{0, 0}, {90, 0}, 10001.9657},                                 // a quarter meridian
        {{10, -180}, {20, 180}, 1106.5114},                            // along the 180th meridian
        {{-37.951033, 144.424868}, {-37.652821, 143.926496}, 54.9723}, // Flinders Peak to Buninyong
        {{12, 34}, {12, 34}, 0},
    };
    for (const auto& [from, to, kilometers] : cases) {
        EXPECT_NEAR(calculateGeodesicDistance(from, to, DistanceUnits::KILOMETERS), kilometers, 0.0003);
    }
    // Without a unit the result is in miles: 111.3195 / 1.609344 = 69.1707.
    EXPECT_NEAR(calculateGeodesicDistance({0, 0}, {0, 1}), 69.1707, 0.0001);
    // Opposite points on the equator give NaN, which a caller must expect, while equal points give
    // 0.
    EXPECT_TRUE(std::isnan(calculateGeodesicDistance({0, 0}, {0, 180})));
}

TEST(Geodesic, AChordOfOneRadiusSpansSixtyDegrees)
{
    // The angle is 2 * asin(chord / (2 * radius)), so a chord equal to the radius gives 2 *
    // asin(0.5).
    EXPECT_NEAR(calculateGeodesicArcAngle(6378.137, DistanceUnits::KILOMETERS), 60, 1e-9);
    // The last argument asks for radians.
    EXPECT_NEAR(calculateGeodesicArcAngle(3963.1906, DistanceUnits::MILES, true), std::numbers::pi / 3, 1e-6);
    // 8000 miles exceed the diameter of about 7926, so the arcsine has no value.
    EXPECT_TRUE(std::isnan(calculateGeodesicArcAngle(8000, DistanceUnits::MILES)));
}

} // namespace
} // namespace kestrin::maplib
