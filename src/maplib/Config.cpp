/*
 * Fills the map library's shared settings from one deployment description. Optional hosts and
 * addresses that the deployment leaves out are derived from its platform host. reset() first sets
 * hosts, tiles, versions and pictures, then joins hosts and versions into the service addresses.
 * The addresses are finished texts, so a host or version that is changed later does not reach them
 * until they are composed again.
 */
#include "maplib/Config.h"

namespace kestrin::maplib {

namespace {

std::vector<QString> orPlatformHost(const std::vector<QString>& hosts, const Deployment& deployment)
{
    constexpr size_t TILE_HOST_COUNT = 4;
    // An empty list becomes four entries of the platform host, so the result always has at least
    // one host. A given list is used as it is, whatever its length.
    return hosts.empty() ? std::vector(TILE_HOST_COUNT, deployment.platformHost) : hosts;
}

void resetHosts(const Deployment& deployment)
{
    const QString& host = deployment.platformHost;
    Config::PLATFORM_SERVER = host;
    // Each service can have a host of its own; without one it shares the platform's.
    Config::LOG_SERVER = deployment.logHost.value_or(host);
    Config::MAP_CONFIG_SERVER = deployment.mapConfigHost.value_or(host);
    Config::OPEN_SERVICES_HOST = deployment.openServicesHost.value_or(host);
    Config::COVERAGE_URL = deployment.coverageHost.value_or(host);
}

void resetTiles(const Deployment& deployment)
{
    // The three layers get equal but separate copies of the list, so changing one later leaves the
    // others alone.
    Config::ZV_MERC_MAP_SERVER = Config::ZV_MERC_SAT_SERVER = Config::ZV_MERC_HYB_SERVER =
        orPlatformHost(deployment.tileHosts, deployment);
    Config::ZV_MAP_TILE_PATH = "tiles/1.0.0/vy/map";
    Config::ZV_SAT_TILE_PATH = "tiles/1.0.0/vy/sat";
    Config::ZV_HYB_TILE_PATH = "tiles/1.0.0/vy/hyb";
    Config::ZV_MAP_TILE_EXT = Config::ZV_SAT_TILE_EXT = ".jpg";
    Config::ZV_HYB_TILE_EXT = ".gif";

    // Map and hybrid tiles share one host list here, while satellite tiles have their own with its
    // own fallback.
    Config::OSM_MAP_SERVER = Config::OSM_HYB_SERVER = orPlatformHost(deployment.openTileHosts, deployment);
    Config::OSM_SAT_SERVER = orPlatformHost(deployment.openSatelliteHosts, deployment);
    Config::OSM_MAP_TILE_PATH = "tiles/1.0.0/map";
    Config::OSM_SAT_TILE_PATH = "tiles/1.0.0";
    Config::OSM_HYB_TILE_PATH = "tiles/1.0.0/hyb";
    Config::OSM_MAP_TILE_EXT = Config::OSM_SAT_TILE_EXT = ".jpg";
    Config::OSM_HYB_TILE_EXT = ".png";

    // Takes back any other zoom limit that was set since the last reset.
    Config::MAX_MAP_ZOOM_LEVEL = Config::HIGHEST_MAP_ZOOM_LEVEL;
    Config::TILE_SIZE = 256;
    Config::PIXERSPERLATDEGREE = 315552459.661917;
    Config::PIXERSPERLNGDEGREE = 250344597.90989706;
}

void resetVersions()
{
    Config::MAP_CONFIG_VERSION = "2";
    Config::LOG_SERVER_VERSION = "v1";
    Config::TRAFFIC_VERSION = "v1";
    Config::DIRECTIONS_VERSION = "v1";
    Config::SEARCH_VERSION = "v1";
    Config::GEOCODE_VERSION = "v1";
    Config::NOMINATIM_VERSION = "v1";
    Config::OPEN_DIRECTIONS_VERSION = "v0";
}

void resetPicturesAndLinks(const Deployment& deployment)
{
    const QString site = "http://" + deployment.platformHost;
    // A given address has to end in a slash, since the file names are appended directly. It must
    // be set before the picture addresses below, which are built from it.
    Config::CDN_URL = deployment.cdnUrl.value_or(site + "/cdn/");
    Config::ZV_TOBBI_LOGO_URL = Config::CDN_URL + "logo.png";
    Config::ZV_MOBILE_TOBBI_LOGO_URL = Config::CDN_URL + "logo_mobile.png";
    Config::OSM_TOBBI_LOGO_URL = Config::CDN_URL + "logo_osm.png";
    Config::NONE_TILE_URL = Config::CDN_URL + "none.png";
    Config::TRAFFIC_HELP_URL = deployment.platformHost + "/traffic/help";

    Config::COVERAGE_URL_CATS = "map,sat,hyb";
    Config::COPYRIGHT_YEAR = "2011";
    Config::COPYRIGHT_URL_TERMS = deployment.termsUrl.value_or(site + "/terms");
    Config::COPYRIGHT_URL_OSM = "https://www.openstreetmap.org/";
    Config::COPYRIGHT_URL_CC = "https://creativecommons.org/licenses/by-sa/2.0/";
}

// Expects a bare host, without scheme or closing slash. Service "search" in version "v1" gives the
// path "/search/v1/", whose last slash lets a caller append directly.
QString serviceUrl(const QString& host, const QString& service, const QString& version)
{
    return "http://" + host + '/' + service + '/' + version + '/';
}

} // namespace

void Config::reset(const Deployment& deployment)
{
    // Keeps a copy of the whole description, so the caller's object need not outlive this call.
    _deployment = deployment;
    _betaHost = deployment.betaHost.value_or(deployment.platformHost);
    resetHosts(deployment);
    resetTiles(deployment);
    resetVersions();
    resetPicturesAndLinks(deployment);
    // Has to come last: it reads the hosts and versions set above, and run earlier it would join
    // the values from before this reset.
    composeServiceAddresses();
}

void Config::composeServiceAddresses()
{
    // The two log paths hold no host, unlike the addresses below, and start with a slash so that
    // they can follow one.
    LOG_SERVER_CONFIG_PATH = "/logger/" + LOG_SERVER_VERSION + "/configuration/";
    LOG_SERVER_LOG_PATH = "/logger/" + LOG_SERVER_VERSION + "/transaction";

    const QString traffic = serviceUrl(PLATFORM_SERVER, "traffic", TRAFFIC_VERSION);
    // The closing question mark leaves the address ready for query parameters.
    _trafficUrlIncidents = traffic + "incidents?";
    _trafficUrlFlow = traffic + "flow?";
    _trafficUrlMarkets = traffic + "markets?";

    // Set before the two directions addresses, which both use it as their service name and differ
    // in host and version.
    DIRECTIONS_PATH = "directions";
    DIRECTIONS_URL = serviceUrl(PLATFORM_SERVER, DIRECTIONS_PATH, DIRECTIONS_VERSION);
    SEARCH_URL = serviceUrl(PLATFORM_SERVER, "search", SEARCH_VERSION);
    GEOCODE_URL = serviceUrl(PLATFORM_SERVER, "geocoding", GEOCODE_VERSION);
    NOMINATIM_URL = serviceUrl(OPEN_SERVICES_HOST, "nominatim", NOMINATIM_VERSION);
    OPEN_DIRECTIONS_URL = serviceUrl(OPEN_SERVICES_HOST, DIRECTIONS_PATH, OPEN_DIRECTIONS_VERSION);
}

} // namespace kestrin::maplib
