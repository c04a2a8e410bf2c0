/*
 * Turns distances, colour names and pins into what the screens show.
 */
#include "app/Presentation.h"

#include "maplib/tilemap/pois/PinMapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Numbers.h"
#include "runtime/platform/Platform.h"

#include <QHash>

namespace kestrin::app {
namespace {

constexpr double WIDE_PIN = 48;

} // namespace

QString formatDistance(double distance, maplib::DistanceUnits unit)
{
    return formatFixed(distance, 2) + (unit == maplib::DistanceUnits::MILES ? " mi" : " km");
}

QRgb colorNamed(const QString& name, QRgb fallback)
{
    static const QHash<QString, QRgb> COLORS{{"blue", 0x0000EE}, {"red", 0xFC0000}, {"yellow", 0xFFFF00}};
    // The lookup is case-sensitive: "Blue" gives the fallback.
    return COLORS.value(name, fallback);
}

void widenPinForDensity(maplib::Poi& poi)
{
    // The cast gives null for any other kind of icon, which is then left alone. From a density of
    // 240 the pin is widened and set again on the POI.
    const auto pin = std::dynamic_pointer_cast<maplib::PinMapIcon>(poi.icon());
    if (pin && platform().density >= 240) {
        pin->setIconWidth(WIDE_PIN);
        poi.setIcon(pin);
    }
}

} // namespace kestrin::app
