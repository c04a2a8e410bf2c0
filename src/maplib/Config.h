#pragma once

#include "maplib/Deployment.h"
#include "maplib/util/ZoomTable.h"

#include <QString>

#include <vector>

namespace kestrin::maplib {

/// The platform's settings, one set for the whole run. They start from the deployment record; the
/// configuration document and the map-configuration service overwrite some of them later.
class Config {
    // What only reset() may write; the public names are read-only views of these.
    static inline Deployment _deployment;
    static inline QString _betaHost;
    static inline QString _trafficUrlIncidents;
    static inline QString _trafficUrlFlow;
    static inline QString _trafficUrlMarkets;

public:
    Config() = delete;

    /// Puts every setting back to its default for that deployment.
    static void reset(const Deployment& deployment = {});

    /// The record last given to reset().
    static const Deployment& deployment() { return _deployment; }

    // The build

    static inline const QString API_VERSION = "7.0.7_ZV_MOBILE";
    static constexpr const QString& MAP_PROVIDER = _deployment.provider;
    static constexpr const bool& IS_MOBILE = _deployment.mobile;
    static constexpr const bool& IS_BETA = _deployment.beta;

    // Hosts, without scheme or path

    static inline QString PLATFORM_SERVER;
    static inline QString LOG_SERVER;
    static inline QString MAP_CONFIG_SERVER;
    static inline QString OPEN_SERVICES_HOST;
    static inline QString COVERAGE_URL;
    static constexpr const QString& BETA_PLATFORM_SERVER = _betaHost;
    static constexpr const QString& BETA_LOG_SERVER = _betaHost;

    // Tiles: the hosts, the path without a slash at either end, and the extension with its dot

    static inline std::vector<QString> ZV_MERC_MAP_SERVER, ZV_MERC_SAT_SERVER, ZV_MERC_HYB_SERVER;
    static inline QString ZV_MAP_TILE_PATH, ZV_SAT_TILE_PATH, ZV_HYB_TILE_PATH;
    static inline QString ZV_MAP_TILE_EXT, ZV_SAT_TILE_EXT, ZV_HYB_TILE_EXT;
    static inline std::vector<QString> OSM_MAP_SERVER, OSM_SAT_SERVER, OSM_HYB_SERVER;
    static inline QString OSM_MAP_TILE_PATH, OSM_SAT_TILE_PATH, OSM_HYB_TILE_PATH;
    static inline QString OSM_MAP_TILE_EXT, OSM_SAT_TILE_EXT, OSM_HYB_TILE_EXT;

    // Service versions

    static inline QString MAP_CONFIG_VERSION;
    static inline QString LOG_SERVER_VERSION;
    static inline QString TRAFFIC_VERSION;
    static inline QString DIRECTIONS_VERSION;
    static inline QString SEARCH_VERSION;
    static inline QString GEOCODE_VERSION;
    static inline QString NOMINATIM_VERSION;
    static inline QString OPEN_DIRECTIONS_VERSION;

    // Service addresses. reset() composes them; a later change of a host or version does not reach them.

    static inline QString LOG_SERVER_CONFIG_PATH;
    static inline QString LOG_SERVER_LOG_PATH;
    static inline QString DIRECTIONS_PATH;
    static inline QString DIRECTIONS_URL;
    static inline QString SEARCH_URL;
    static inline QString GEOCODE_URL;
    static inline QString NOMINATIM_URL;
    static inline QString OPEN_DIRECTIONS_URL;
    static constexpr const QString& TRAFFIC_URL_INCIDENTS = _trafficUrlIncidents;
    static constexpr const QString& TRAFFIC_URL_FLOW = _trafficUrlFlow;
    static constexpr const QString& TRAFFIC_URL_MARKETS = _trafficUrlMarkets;

    // Pictures and links

    /// The base address of the library's pictures, ending in "/".
    static inline QString CDN_URL;
    static inline QString ZV_TOBBI_LOGO_URL;
    static inline QString ZV_MOBILE_TOBBI_LOGO_URL;
    static inline QString OSM_TOBBI_LOGO_URL;
    static inline QString NONE_TILE_URL;
    /// An address without scheme.
    static inline QString TRAFFIC_HELP_URL;

    // The attribution

    static inline QString COVERAGE_URL_CATS;
    static inline QString COPYRIGHT_YEAR;
    static inline QString COPYRIGHT_URL_TERMS;
    static inline QString COPYRIGHT_URL_OSM;
    static inline QString COPYRIGHT_URL_CC;

    // Zoom levels and scales

    static constexpr int MIN_MAP_ZOOM_LEVEL = 2;
    /// The default of MAX_MAP_ZOOM_LEVEL, and the most that the platform may set it to.
    static constexpr int HIGHEST_MAP_ZOOM_LEVEL = 18;
    static inline int MAX_MAP_ZOOM_LEVEL;
    static constexpr int MIN_OVERVIEW_MAP_ZOOM_LEVEL = 7;
    static constexpr int MIN_TRAFFIC_FLOW_ZOOM_LEVEL = 9;
    static constexpr int MAX_TRAFFIC_FLOW_ZOOM_LEVEL = 18;
    static constexpr int MIN_TRAFFIC_INCIDENT_ZOOM_LEVEL = 10;
    static constexpr int MAX_TRAFFIC_INCIDENT_ZOOM_LEVEL = 18;
    static constexpr int MIN_TRAFFIC_MARKET_ZOOM_LEVEL = 3;
    static constexpr int MAX_TRAFFIC_MARKET_ZOOM_LEVEL = 8;

    /// The edge of a tile in pixels.
    static inline int TILE_SIZE;
    /// Pixels to a degree of latitude, and of longitude at latitude 37.5, on a map of scale 1:1.
    static inline double PIXERSPERLATDEGREE;
    static inline double PIXERSPERLNGDEGREE;

    /// The scale denominators, at 72 pixels an inch. Each is half the one before.
    static constexpr ZoomTable RESOLUTIONS = halvingTable(443744032.7292295);

    /// The zoom level whose scale denominator is nearest; 0 when none is anywhere near.
    static int findTargetZoom(int scale) { return nearestZoom(RESOLUTIONS, scale); }

private:
    static void composeServiceAddresses();

    // Declared last, so that the settings exist when it gives them their first defaults.
    static inline const bool _hasDefaults = (reset(Deployment()), true);
};

} // namespace kestrin::maplib
