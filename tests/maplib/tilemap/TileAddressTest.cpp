/*
 * Checks the address that is built for a tile from its provider, layer, zoom, column and row,
 * against hosts put into the shared Config beforehand.
 */
#include "maplib/tilemap/TileAddress.h"

#include "maplib/Config.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace kestrin::maplib {
namespace {

TEST(TileAddress, SpreadsRowsOverTheHostsAndWrapsOnlyColumns)
{
    Config::reset(
        {.tileHosts = {"a", "b", "c", "d"}, .openTileHosts = {"open"}, .openSatelliteHosts = {"sky"}});
    Config::ZV_MERC_SAT_SERVER = {"s0", "s1"};
    Config::ZV_MERC_HYB_SERVER = {};
    const QString blank = Config::NONE_TILE_URL;
    // The row modulo the number of hosts picks the host: row 5 with four hosts gives index 1, "b".
    // Zoom 3 has 8 columns, so -1 becomes 7 and 8 becomes 0, while rows -1 and 8 do not wrap and
    // give the blank address. A layer with no hosts or an unknown name gives an empty string
    // instead.
    const struct {
        QString provider;
        QString layer;
        int zoom, column, row;
        QString address;
    } cases[] = {
        {"zv", "map_layer", 3, 1, 3, "http://d/tiles/1.0.0/vy/map/3/1/3.jpg"},
        {"zv", "map_layer", 4, 0, 8, "http://a/tiles/1.0.0/vy/map/4/0/8.jpg"},
        {"zv", "map_layer", 3, -1, 5, "http://b/tiles/1.0.0/vy/map/3/7/5.jpg"},
        {"zv", "map_layer", 3, 8, 7, "http://d/tiles/1.0.0/vy/map/3/0/7.jpg"},
        {"zv", "sat_layer", 4, 2, 7, "http://s1/tiles/1.0.0/vy/sat/4/2/7.jpg"},
        {"osm", "map_layer", 3, 1, 3, "http://open/tiles/1.0.0/map/3/1/3.jpg"},
        {"osm", "sat_layer", 3, 1, 3, "http://sky/tiles/1.0.0/3/1/3.jpg"},
        {"osm", "hyb_layer", 3, 1, 3, "http://open/tiles/1.0.0/hyb/3/1/3.png"},
        {"zv", "map_layer", 3, 1, -1, blank},
        {"zv", "map_layer", 3, 1, 8, blank},
        {"zv", "none_layer", 3, 1, 3, blank},
        {"zv", "hyb_layer", 3, 1, 3, ""},
        {"zv", "weather", 3, 1, 3, ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(tileAddress(row.provider, row.layer, row.zoom, row.column, row.row), row.address);
    }
    // Config's members are static, so the hosts set above would otherwise carry over into later
    // tests.
    Config::reset();
}

} // namespace
} // namespace kestrin::maplib
