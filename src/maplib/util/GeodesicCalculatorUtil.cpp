/*
 * Finds the distance between two positions by iterating on an auxiliary sphere and, separately,
 * turns a chord length into a central angle. calculateGeodesicDistance reduces both latitudes
 * once, then builds a new Arc for each guess of the longitude difference. The arc's
 * longitudeExcess yields the next guess, and once two guesses agree, its metersOnEllipsoid yields
 * the length.
 */
#include "maplib/util/GeodesicCalculatorUtil.h"

#include "maplib/tilemap/util/ConvertUtil.h"

#include <cmath>

namespace kestrin::maplib::GeodesicCalculatorUtil {

namespace {

constexpr double EQUATORIAL_RADIUS = 6378137;
constexpr double POLAR_RADIUS = 6356752.3142;
constexpr double FLATTENING = 1 / 298.257223563;

constexpr int MOST_PASSES = 19;
constexpr double SETTLED = 1e-12;

double fromMeters(double meters, DistanceUnits units)
{
    return meters * (units == DistanceUnits::MILES ? 0.000621371192 : 0.001);
}

double square(double x)
{
    return x * x;
}

/// A latitude on the auxiliary sphere.
struct ReducedLatitude {
    explicit ReducedLatitude(const LatLng& position)
        : angle(std::atan((1 - FLATTENING) * std::tan(position.latRadians())))
    {
    }

    // Must stay declared before sin and cos, whose initialisers read it.
    double angle;
    double sin = std::sin(angle);
    double cos = std::cos(angle);
};

/// The arc between two points of the auxiliary sphere that lie `lambda` apart in longitude.
/// The names are those of Vincenty's paper.
struct Arc {
    Arc(const ReducedLatitude& u1, const ReducedLatitude& u2, double lambda)
        : sinSigma(
              std::hypot(u2.cos * std::sin(lambda), u1.cos * u2.sin - u1.sin * u2.cos * std::cos(lambda))),
          cosSigma(u1.sin * u2.sin + u1.cos * u2.cos * std::cos(lambda)),
          sigma(std::atan2(sinSigma, cosSigma)),
          sinAlpha(u1.cos * u2.cos * std::sin(lambda) / sinSigma),
          cosSqAlpha(1 - square(sinAlpha)),
          cos2SigmaM(cosSqAlpha == 0 ? 0 : cosSigma - 2 * u1.sin * u2.sin / cosSqAlpha) // 0 along the equator
    {
    }

    /// How much more longitude the arc spans on the sphere than on the ellipsoid.
    double longitudeExcess() const
    {
        const double c = FLATTENING / 16 * cosSqAlpha * (4 + FLATTENING * (4 - 3 * cosSqAlpha));
        const double series = cos2SigmaM + c * cosSigma * (-1 + 2 * square(cos2SigmaM));
        return (1 - c) * FLATTENING * sinAlpha * (sigma + c * sinSigma * series);
    }

    double metersOnEllipsoid() const
    {
        // Along the equator uSq is 0, so a is 1, b is 0 and the result is POLAR_RADIUS * sigma.
        // The iteration has by then stretched sigma to the longitude span / (1 - FLATTENING),
        // which makes that EQUATORIAL_RADIUS times the span.
        const double uSq =
            cosSqAlpha * (square(EQUATORIAL_RADIUS) - square(POLAR_RADIUS)) / square(POLAR_RADIUS);
        const double a = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
        const double b = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
        const double series = cosSigma * (-1 + 2 * square(cos2SigmaM)) - b / 6 * cos2SigmaM *
                                                                             (-3 + 4 * square(sinSigma)) *
                                                                             (-3 + 4 * square(cos2SigmaM));
        const double deltaSigma = b * sinSigma * (cos2SigmaM + b / 4 * series);
        return POLAR_RADIUS * a * (sigma - deltaSigma);
    }

    // The constructor fills these in the order of declaration, and later ones are computed from
    // earlier ones: sinAlpha divides by sinSigma, and cos2SigmaM needs cosSqAlpha.
    double sinSigma;
    double cosSigma;
    double sigma;
    double sinAlpha;
    double cosSqAlpha;
    double cos2SigmaM;
};

} // namespace

double calculateGeodesicDistance(const LatLng& from, const LatLng& to, DistanceUnits units)
{
    const ReducedLatitude u1(from);
    const ReducedLatitude u2(to);
    const double longitudeSpan = ConvertUtil::degreeToRadian(to.lng() - from.lng());

    double lambda = longitudeSpan;
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        const Arc arc(u1, u2, lambda);
        // Identical positions end here. Their sinAlpha is 0 / 0, so nothing derived from it may be
        // used.
        if (arc.sinSigma == 0) {
            return 0;
        }
        const double next = longitudeSpan + arc.longitudeExcess();
        if (std::abs(next - lambda) <= SETTLED) {
            return fromMeters(arc.metersOnEllipsoid(), units);
        }
        lambda = next;
    }
    return NAN;
}

double calculateGeodesicArcAngle(double distance, DistanceUnits units, bool radians)
{
    // Law of cosines for two radii and the chord, with the radius in the unit of the distance. A
    // chord as long as the radius gives acos(0.5), 60 degrees; one beyond the diameter takes the
    // argument below -1, hence the NaN.
    const double twiceRadiusSquared = 2 * square(fromMeters(EQUATORIAL_RADIUS, units));
    const double angle = std::acos((twiceRadiusSquared - square(distance)) / twiceRadiusSquared);
    return radians ? angle : ConvertUtil::radianToDegree(angle);
}

} // namespace kestrin::maplib::GeodesicCalculatorUtil
