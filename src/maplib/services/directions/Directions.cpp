/*
 * Both constructors only hand their arguments to the base class and add the configured service
 * address; the one without a map passes null in its place.
 */
#include "maplib/services/directions/Directions.h"

#include "maplib/Config.h"
#include "maplib/tilemap/TileMap.h"

namespace kestrin::maplib {

Directions::Directions(const QString& key, RouteLocations locations, DirectionsOptions options)
    : BaseDirections(Config::DIRECTIONS_URL, key, nullptr, std::move(locations), std::move(options))
{
}

Directions::Directions(TileMap& map, RouteLocations locations, DirectionsOptions options)
    : BaseDirections(Config::DIRECTIONS_URL, map.key(), &map, std::move(locations), std::move(options))
{
}

} // namespace kestrin::maplib
