#pragma once

#include "maplib/Constants.h"
#include "runtime/net/HttpTransport.h"

#include <QString>

#include <optional>
#include <vector>

namespace kestrin::maplib {

/// Where the map platform is, how long it may take to answer and which kind of build talks to it.
/// Config::reset() takes it before the first map is made, and the app gives the network its deadline. The
/// platform host and the key suffice; whatever else is left out lies on that host.
struct Deployment {
    /// A host, or host:port, like every host below.
    QString platformHost = "maps.example.org";
    QString key;

    /// A touch build, as opposed to a desktop one.
    bool mobile = true;
    /// Whether maps switch to the beta host.
    bool beta = false;
    QString provider = Constants::TILE_PROVIDER_ZV;
    /// Whether the maps of a desktop build carry a scale bar.
    bool showScales = false;

    std::optional<QString> logHost;
    std::optional<QString> betaHost;
    std::optional<QString> mapConfigHost;
    std::optional<QString> coverageHost;
    std::optional<QString> openServicesHost;

    /// Tiles are spread over the hosts of a list.
    std::vector<QString> tileHosts;
    std::vector<QString> openTileHosts;
    std::vector<QString> openSatelliteHosts;
    /// The ending, from its first dot, that the tile hosts share. Without it, all after the first label.
    std::optional<QString> tileDomain;

    /// Where the cursors, the logos and the blank tile lie, ending in "/". By default "/cdn/" on the
    /// platform.
    std::optional<QString> cdnUrl;
    /// The terms of use. By default "/terms" on the platform.
    std::optional<QString> termsUrl;

    /// Milliseconds within which every request ends, its redirects included: a server that is slower to
    /// answer, or that drips its answer, fails as one that stalls does.
    double requestDeadline = HttpTransport::DEFAULT_DEADLINE;
};

} // namespace kestrin::maplib
