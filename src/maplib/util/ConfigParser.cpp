/*
 * Carries settings from an XML document into the global Config. Texts go through a table that
 * pairs an element with the value it fills; the zoom limit must pass a range check first, and the
 * year comes from the clock instead of the document.
 */
#include "maplib/util/ConfigParser.h"

#include "maplib/Config.h"
#include "runtime/Numbers.h"
#include "runtime/platform/Platform.h"
#include "runtime/time/Clock.h"
#include "runtime/xml/XmlElement.h"

#include <QDateTime>

namespace kestrin::maplib::ConfigParser {

namespace {

// The value is a reference into Config, so assigning to it changes the setting itself.
struct TextSetting {
    std::string_view element;
    QString& value;
};

constexpr TextSetting TEXT_SETTINGS[] = {
    {"openServicesHost", Config::OPEN_SERVICES_HOST},
    {"trafficVersion", Config::TRAFFIC_VERSION},
    {"directionsVersion", Config::DIRECTIONS_VERSION},
    {"searchVersion", Config::SEARCH_VERSION},
    {"geocodeVersion", Config::GEOCODE_VERSION},
    {"trafficHelpUrl", Config::TRAFFIC_HELP_URL},
    {"nominatimVersion", Config::NOMINATIM_VERSION},
    {"openDirectionsVersion", Config::OPEN_DIRECTIONS_VERSION},
    {"cdnUrl", Config::CDN_URL},
    {"zvTobbiLogoUrl", Config::ZV_TOBBI_LOGO_URL},
    {"zvMobileTobbiLogoUrl", Config::ZV_MOBILE_TOBBI_LOGO_URL},
    {"osmTobbiLogoUrl", Config::OSM_TOBBI_LOGO_URL},
    {"mapConfigServer", Config::MAP_CONFIG_SERVER},
    {"mapConfigVersion", Config::MAP_CONFIG_VERSION},
};

} // namespace

void parse(const XmlElement& document)
{
    for (const TextSetting& setting : TEXT_SETTINGS) {
        if (const XmlElement element = document.child(setting.element)) {
            setting.value = element.text();
        }
    }

    // A missing limit reads as 0 and takes the same test as any other. One out of range leaves the
    // old limit, so a document cannot put the highest zoom level below the lowest.
    const int zoomLimit = toInt(document.numberAt("maxZoomLevels").value_or(0));
    if (zoomLimit >= Config::MIN_MAP_ZOOM_LEVEL && zoomLimit <= Config::HIGHEST_MAP_ZOOM_LEVEL) {
        Config::MAX_MAP_ZOOM_LEVEL = zoomLimit;
    }

    // No time zone is given, so the year is that of local time.
    const QDate today = QDateTime::fromMSecsSinceEpoch(platform().clock->wallTime()).date();
    Config::COPYRIGHT_YEAR = QString::number(today.year());
}

} // namespace kestrin::maplib::ConfigParser
