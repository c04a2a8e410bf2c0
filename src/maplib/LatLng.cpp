/*
 * Keeps a point as two doubles that never turn into NaN. The public constructor rounds and then
 * goes through the setters, which throw for a NaN; text takes the same way, since an unreadable
 * number is handed on as NaN. Only checkedExact() writes the fields directly, after its own range
 * check.
 */
#include "maplib/LatLng.h"

#include "maplib/tilemap/util/ConvertUtil.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr double EARTH_RADIUS_MILES = 3963.205;
constexpr double EARTH_RADIUS_KILOMETERS = 6378.160187;
/// Cut short as on the platform, so that distances agree with its own.
constexpr double RADIANS_PER_DEGREE = 0.01745329251994;

constexpr double NO_VALUE = 314159.265358;
constexpr double NO_VALUE_TOLERANCE = 0.000001;

/// The number that the value's text with six decimals reads back as.
double roundToSixDecimals(double value)
{
    // Scaling is much quicker than text, and agrees with it unless its own error could tip a half.
    const double millionths = value * 1e6;
    // For 38.1345574 the scaled value is about 38134557.4, which lies 0.4 from a whole number, so
    // the quick way gives 38.134557. For 38.1345575 the distance is about 0.5, and the text
    // decides.
    const double nearest = std::round(millionths);
    if (std::abs(millionths) < 1e12 && std::abs(millionths - nearest) < 0.499) {
        return nearest / 1e6;
    }
    return parseNumber(formatFixed(value, 6)).value_or(value);
}

// The poles and both 180 degree meridians count as on the globe. NaN and infinity fail the
// comparisons. The test sees the unrounded numbers, so 90.0000001 is refused although it would
// round to 90.
bool isOnGlobe(std::optional<double> lat, std::optional<double> lng)
{
    return lat && lng && std::abs(*lat) <= 90 && std::abs(*lng) <= 180;
}

} // namespace

LatLng::LatLng(double lat, double lng)
{
    setLatLng(roundToSixDecimals(lat), roundToSixDecimals(lng));
}

std::optional<LatLng> LatLng::checked(std::optional<double> lat, std::optional<double> lng)
{
    return isOnGlobe(lat, lng) ? std::optional(LatLng(*lat, *lng)) : std::nullopt;
}

std::optional<LatLng> LatLng::checkedExact(std::optional<double> lat, std::optional<double> lng)
{
    if (!isOnGlobe(lat, lng)) {
        return std::nullopt;
    }
    // On the globe neither is not-a-number, which the setters would refuse.
    LatLng position;
    position._lat = *lat;
    position._lng = *lng;
    return position;
}

LatLng LatLng::fromString(const QString& text)
{
    const QStringList parts = splitCoordinates(text);
    // A blank after the comma is a separator too: "1, 2" splits into three parts and raises.
    if (parts.size() != 2) {
        throw Error("LatLng must have two numbers separated by commas or line returns");
    }
    return fromTexts(parts[0], parts[1]);
}

void LatLng::setLat(double lat)
{
    if (std::isnan(lat)) {
        throw Error("set lat called with invalid parameter");
    }
    _lat = lat;
}

void LatLng::setLng(double lng)
{
    if (std::isnan(lng)) {
        throw Error("set lng called with invalid parameter");
    }
    _lng = lng;
}

void LatLng::setLatLng(double lat, double lng)
{
    setLat(lat);
    setLng(lng);
}

double LatLng::latRadians() const
{
    return ConvertUtil::degreeToRadian(_lat);
}

double LatLng::lngRadians() const
{
    return ConvertUtil::degreeToRadian(_lng);
}

double LatLng::arcDistance(const LatLng& other, DistanceUnits units) const
{
    // Equal points skip the formula, whose rounding could otherwise give a tiny distance instead
    // of 0.
    if (*this == other) {
        return 0;
    }
    const double fromPole = RADIANS_PER_DEGREE * (90 - _lat);
    const double otherFromPole = RADIANS_PER_DEGREE * (90 - other._lat);
    const double angleAtPole = RADIANS_PER_DEGREE * (other._lng - _lng);
    // The spherical law of cosines, with angles measured from the north pole. From 0,0 to 0,90 the
    // cosine is about 0, the arc a quarter circle and the result about 6225.4 miles.
    const double cosine = std::cos(fromPole) * std::cos(otherFromPole) +
                          std::sin(fromPole) * std::sin(otherFromPole) * std::cos(angleAtPole);
    const double radius = units == DistanceUnits::MILES ? EARTH_RADIUS_MILES : EARTH_RADIUS_KILOMETERS;
    // Rounding can push the cosine just past 1, for which acos would return NaN.
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * radius;
}

bool LatLng::valid() const
{
    return std::abs(_lat - NO_VALUE) > NO_VALUE_TOLERANCE && std::abs(_lng - NO_VALUE) > NO_VALUE_TOLERANCE;
}

QString LatLng::toString() const
{
    return formatNumber(_lat) + ',' + formatNumber(_lng);
}

QStringList LatLng::splitCoordinates(const QString& text)
{
    static const QRegularExpression separator("[;:,\\s]", QRegularExpression::UseUnicodePropertiesOption);
    return text.split(separator);
}

LatLng LatLng::fromTexts(const QString& lat, const QString& lng)
{
    return {parseNumber(lat).value_or(NAN), parseNumber(lng).value_or(NAN)};
}

} // namespace kestrin::maplib
