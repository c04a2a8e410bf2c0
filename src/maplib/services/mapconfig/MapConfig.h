#pragma once

#include "runtime/net/HttpClient.h"

namespace kestrin::maplib {

/// The client of the map-configuration service. Its answer replaces the tile hosts, the tile paths and
/// the coverage settings in Config; whatever it lacks or gets wrong leaves the settings in force.
class MapConfig : public Trackable {
public:
    /// Takes the service's host and version from the settings as they are now.
    MapConfig();

    /// Returns at once. The object has to live until the answer arrives.
    void sendRequest();

private:
    QString _url;
    HttpClient _http{this};
};

} // namespace kestrin::maplib
