/*
 * Checks the map as a whole, from its construction to its release. Most tests change one thing,
 * such as size, key or type, and read the result from the map, from the events it sends or from
 * the requests it makes. Service answers are given by hand, so a test can let them fail or arrive
 * malformed. The last tests run movements to their end on a controlled clock, to show that nothing
 * keeps running or keeps the map alive.
 */
#include "maplib/tilemap/LogoType.h"
#include "maplib/tilemap/TileLayer.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

using testing::Contains;
using testing::SizeIs;

using MapView = MapTest;

TEST_F(MapView, StartsFromDefaultsAndCorrectsItsArguments)
{
    const auto plain = std::make_shared<TileMap>(KEY);
    EXPECT_EQ(plain->size(), (Size{550, 475}));
    EXPECT_EQ(plain->zoom(), 2);
    EXPECT_EQ(plain->center(), LatLng(38.134557, -98.4375));

    EXPECT_EQ(makeMap({.zoom = 25}).zoom(), 18);
    EXPECT_EQ(makeMap({.zoom = 3}).scale(), 55468004);
    // The constructor accepts a size this small, whereas setSize() raises a width of 10 to 50.
    EXPECT_EQ(makeMap({.size = {20, 20}}).size(), (Size{20, 20}));
    for (const auto& [given, shown] : {std::pair{"Map", "map"}, {"hyb", "hyb"}, {"custom", "none"}}) {
        EXPECT_EQ(makeMap({.type = given}).mapType(), shown);
    }
    EXPECT_THAT(logLines, Contains("API VERSION: 7.0.7_ZV_MOBILE   IS BETA: false   IS MOBILE: true   "
                                   "TILE PROVIDER: zv   LOG SERVER: maps.test   PLATFORM SERVER: maps.test"));
}

TEST_F(MapView, ABetaBuildTalksToTheBetaHost)
{
    Config::reset({.beta = true, .betaHost = "beta.test"});
    const auto beta = std::make_shared<TileMap>(KEY);
    EXPECT_THAT(http.sent("http://beta.test/logger/v1/configuration/"), SizeIs(1));
    EXPECT_EQ(Config::PLATFORM_SERVER, "beta.test");
}

TEST_F(MapView, FitsItselfAtStartUpWithoutCountingThat)
{
    MapInit init;
    // The rectangle is a single point and would fit at any zoom, so the highest allowed level, 12,
    // decides.
    init.bestFitRect = RectLL({10, 20}, {10, 20});
    init.bestFitMargin = 30;
    init.setMaxZoom(12);
    const auto fitted = std::make_shared<TileMap>(KEY, 3, std::nullopt, "map", init);
    EXPECT_EQ(fitted->center(), LatLng(10, 20));
    EXPECT_EQ(fitted->zoom(), 12);
    EXPECT_EQ(fitted->bestFitMargin(), 30);
    // One rebuild and one screen are reported; fitting the view must not add a second.
    EXPECT_THAT(http.sent("&c=1&c2=1&"), SizeIs(1));
}

TEST_F(MapView, AResizeKeepsTheCentreWithinTheSizeLimitsAndFillsTheView)
{
    EventLog log(*map, TileMapEvent::REBUILD_LAYERS, TileMapEvent::SIZE_CHANGED);
    // A scroll first, so that the centre to be kept is not simply the one the map was made with.
    map->scrollMap(30, -70);
    const LatLng center = map->center();
    map->setSize(map->size());
    EXPECT_EQ(log.take(), "");

    map->setSize({10, 10000});
    EXPECT_EQ(map->size(), (Size{50, 7000}));
    EXPECT_EQ(log.take(), "rebuildLayers mapresize");
    // The size asked for is what counts, not the size that it comes to.
    map->setSize({10, 10000});
    EXPECT_EQ(log.take(), "rebuildLayers mapresize");

    driver.stage().resize(1000, 400);
    driver.stage().setBackground(Qt::red);
    map->setSize({900, 350});
    loadTiles();
    EXPECT_EQ(map->center(), center);
    // The stage is larger than the map, so (899, 349) is the map's last pixel and must show a
    // tile, while (900, 100) lies just outside and must show the stage's red.
    EXPECT_EQ(driver.colorAt({899, 349}), TILE_COLOR);
    EXPECT_EQ(driver.colorAt({900, 100}), 0xFF0000u);
}

TEST_F(MapView, ShowsItsBackgroundWithoutALayer)
{
    makeMap({.type = "none"}).setBackgroundColor(0x123456);
    EXPECT_EQ(driver.colorAt({200, 100}), 0x123456u);
}

TEST_F(MapView, RestoresTheSavedState)
{
    map->setCenter({10, 20}, 5);
    map->setMapType("sat");
    // Nothing was saved in this test, so the values from before both changes come back.
    map->restoreMapState();
    EXPECT_EQ(map->center(), LatLng(40, -100));
    EXPECT_EQ(map->zoom(), 10);
    EXPECT_EQ(map->mapType(), "map");
}

TEST_F(MapView, AKeyMayNameTheLogHost)
{
    struct Case {
        QString text;
        QString key;
        QString host;
        int fetches;
    };
    // The text after "|||" names the log host. If it is empty the default host serves, but the new
    // key still fetches its configuration. An empty text leaves the key as it was and fetches
    // nothing.
    for (const Case& row : {Case{"other|||log.test", "other", "log.test", 1},
                            {"other|||", "other", HOST, 1},
                            {"", KEY, HOST, 0}}) {
        makeMap({});
        http.clear();
        map->setKey(row.text);
        EXPECT_EQ(map->key(), row.key);
        EXPECT_EQ(Config::LOG_SERVER, row.host);
        EXPECT_THAT(http.sent("http://" + row.host + "/logger/v1/configuration/"), SizeIs(row.fetches));
    }
}

TEST_F(MapView, AsksForTheMapConfigurationUnlessTheDocumentIsJunk)
{
    http.last("/configuration/").respond("<config><mapConfigServer>config.test</mapConfigServer></config>");
    EXPECT_THAT(http.pending("http://config.test/mapconfig?"), SizeIs(1));

    makeMap({});
    // A failed request does not stop the start-up: the map configuration is still asked for. Only
    // a document that arrives but cannot be parsed, as below, ends the sequence.
    http.last("/configuration/").fail();
    EXPECT_THAT(http.pending("/mapconfig?"), SizeIs(1));

    makeMap({});
    http.last("/configuration/").respond("<config>");
    EXPECT_THAT(http.sent("/mapconfig?"), SizeIs(0));
    EXPECT_THAT(logLines, Contains("WARNING: Unable to parse maps.test/Config.xml"));
}

TEST_F(MapView, InsideAnotherMapItBecomesAnOverviewWithoutLogos)
{
    makeMap({.mobile = false});
    const auto overview = map->addNew<TileMap>(KEY);
    EXPECT_TRUE(overview->isOverviewMap());
    EXPECT_FALSE(overview->getLogoPlacement(LogoType::LOGO_ZV_LOGO));
    EXPECT_FALSE(overview->showPrintMapContextMenu());
    EXPECT_FALSE(map->isOverviewMap());
}

TEST_F(MapView, StillDragsAndZoomsWithTheServiceDown)
{
    // The list is fetched anew each time, because a failure can set off another request: a failed
    // configuration leads to one for the map configuration.
    while (!http.pending().empty()) {
        http.pending().front()->fail();
    }
    drag({200, 150}, {230, 150});
    EXPECT_EQ(map->dragOffset(), QPointF(30, 0));
    driver.doubleClick({200, 150});
    EXPECT_EQ(map->zoom(), 11);
}

TEST_F(MapView, AtRestRunsNoTimerAndRepaintsNothing)
{
    map->setMapFriction(1.31);
    http.last("/coverage").fail();
    drag({100, 150}, {200, 150});
    driver.doubleClick({200, 150});
    map->panEast();
    EXPECT_TRUE(clock.runUntilIdle());
    loadTiles();
    // This call takes the repaints left by the movements, so that the next one reports only what
    // happens at rest.
    EXPECT_TRUE(driver.repaints());

    clock.advance(60'000);
    EXPECT_TRUE(clock.isIdle());
    EXPECT_FALSE(driver.repaints());
}

TEST_F(MapView, MayBeDroppedByAListenerInTheMiddleOfAMovement)
{
    const std::vector<std::function<void()>> movements{[this] {
                                                           drag({100, 150}, {200, 150});
                                                       },
                                                       [this] { map->panEast(); }};
    for (const auto& move : movements) {
        makeMap({});
        // Only a weak pointer is kept, as a shared one would hold the map alive and defeat the
        // test.
        const std::weak_ptr<TileMap> dropped = map;
        map->addEventListener(TileMapEvent::MOVE, this, [this] {
            // The display tree and the fixture both own the map, so both have to let go. From then
            // on only the code that is still running the movement can keep it alive.
            driver.root().removeAllChildren();
            map.reset();
        });
        move();
        EXPECT_TRUE(clock.runUntilIdle());
        EXPECT_TRUE(dropped.expired());
    }
}

} // namespace
} // namespace kestrin::maplib
