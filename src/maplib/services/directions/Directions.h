#pragma once

#include "maplib/services/directions/BaseDirections.h"

namespace kestrin::maplib {

/// The client of the map platform's directions service.
class Directions : public BaseDirections {
public:
    /// A client that only reports its answers. The key is percent-encoded.
    explicit Directions(const QString& key = {}, RouteLocations locations = {},
                        DirectionsOptions options = {});
    /// A client that also draws on the map, with the key that the map has now.
    explicit Directions(TileMap& map, RouteLocations locations = {}, DirectionsOptions options = {});
};

} // namespace kestrin::maplib
