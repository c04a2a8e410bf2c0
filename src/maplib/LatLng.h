#pragma once

#include "maplib/DistanceUnits.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrin::maplib {

/// A geographic point in degrees. Nothing wraps or clamps the coordinates, but neither is ever NaN.
class LatLng {
public:
    LatLng() = default;

    /// Rounds both coordinates to six decimals; the setters keep every digit. Raises for a NaN.
    LatLng(double lat, double lng);

    /// Makes a position from numbers that came from outside, rounded to six decimals.
    /// There is none when a coordinate is missing, not finite or off the globe.
    static std::optional<LatLng> checked(std::optional<double> lat, std::optional<double> lng);

    /// Like checked(), but keeps every digit.
    static std::optional<LatLng> checkedExact(std::optional<double> lat, std::optional<double> lng);

    /// Reads two numbers parted by exactly one comma, colon, semicolon or white-space character.
    /// Raises for any other text.
    static LatLng fromString(const QString& text);

    double lat() const { return _lat; }
    double lng() const { return _lng; }
    void setLat(double lat);
    void setLng(double lng);
    void setLatLng(double lat, double lng);

    double getLatitude() const { return _lat; }
    double getLongitude() const { return _lng; }
    void setLatitude(double lat) { setLat(lat); }
    void setLongitude(double lng) { setLng(lng); }

    /// The latitude as x and the longitude as y.
    QPointF point() const { return {_lat, _lng}; }
    void setPoint(QPointF point) { setLatLng(point.x(), point.y()); }

    double latRadians() const;
    double lngRadians() const;

    /// The great-circle distance on a spherical earth.
    double arcDistance(const LatLng& other, DistanceUnits units = DistanceUnits::MILES) const;

    /// False when a coordinate holds the platform's marker for "no value", 314159.265358.
    bool valid() const;

    bool equals(const LatLng& other) const { return *this == other; }
    bool operator==(const LatLng&) const = default;

    /// For example "38.134557,-98.4375".
    QString toString() const;

    // Library-internal

    /// Splits a text at every single separator, so two in a row leave an empty part.
    static QStringList splitCoordinates(const QString& text);
    /// Raises when a text is not a number.
    static LatLng fromTexts(const QString& lat, const QString& lng);

private:
    double _lat = 0;
    double _lng = 0;
};

} // namespace kestrin::maplib
