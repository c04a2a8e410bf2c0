#pragma once

#include "maplib/Config.h"
#include "maplib/tilemap/TileMap.h"
#include "support/EventLog.h"
#include "support/RuntimeTest.h"
#include "support/StageDriver.h"

namespace kestrin::maplib {

/// The fixture of tests on a real map view: a mobile street map that fills a stage. Its tiles stay on their
/// way until `loadTiles`.
class MapTest : public RuntimeTest {
public:
    static inline const QString KEY = "test-key";
    static inline const QString HOST = "maps.test";
    static constexpr QRgb TILE_COLOR = 0xC8DCC8;

    /// What a map starts with. Set by name: `makeMap({.zoom = 12})`.
    struct MapSetup {
        Size size{400, 300};
        int zoom = 10;
        LatLng center{40, -100};
        QString type = Constants::MAP_TYPE_MAP;
        bool mobile = true;
        QString provider = Constants::TILE_PROVIDER_ZV;
    };

    MapTest() { makeMap({}); }
    explicit MapTest(const MapSetup& setup) { makeMap(setup); }
    ~MapTest() override { Config::reset(); }

    /// Replaces the map, and starts the settings and the record of requests afresh.
    TileMap& makeMap(const MapSetup& setup)
    {
        driver.root().removeAllChildren();
        map.reset();
        http.clear();
        Config::reset({.platformHost = HOST, .key = KEY, .mobile = setup.mobile, .provider = setup.provider});

        MapInit init;
        init.size = setup.size;
        driver.stage().resize(setup.size.width, setup.size.height);
        map = driver.root().addNew<TileMap>(KEY, setup.zoom, setup.center, setup.type, init);
        return *map;
    }

    /// Answers tile requests with one plain picture until none is left.
    void loadTiles(QRgb color = TILE_COLOR)
    {
        const QByteArray picture = encodePng(solidImage({256, 256}, QColor(color)));
        for (auto tiles = http.pending("/tiles/"); !tiles.empty(); tiles = http.pending("/tiles/")) {
            for (const auto& tile : tiles) {
                tile->respond(picture);
            }
        }
    }

    /// Presses, moves and releases, with one tick of the drag in between. A throw is left coasting.
    void drag(QPointF from, QPointF to)
    {
        driver.press(from);
        driver.move(to);
        clock.advance(DRAG_TICK);
        driver.release(to);
    }

    static constexpr double DRAG_TICK = 33;
    /// How long a slide takes.
    static constexpr double SLIDE_TIME = 6 * 33;

    StageDriver driver;
    std::shared_ptr<TileMap> map;
};

} // namespace kestrin::maplib
