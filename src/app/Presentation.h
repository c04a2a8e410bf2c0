#pragma once

#include "maplib/DistanceUnits.h"

#include <QRgb>
#include <QString>

namespace kestrin::maplib {
class Poi;
}

namespace kestrin::app {

/// For example "1.25 mi" or "2.00 km".
QString formatDistance(double distance, maplib::DistanceUnits unit);

/// The colour that a setting names: "blue", "red" or "yellow". Any other name gives the fallback.
QRgb colorNamed(const QString& name, QRgb fallback = 0);

/// Widens a POI's pin where the screen's pixels are small. Any other icon stays as it is.
void widenPinForDensity(maplib::Poi& poi);

} // namespace kestrin::app
