/*
 * Checks a single layer of tiles: loading order, recycling on scrolls, bounds, zoom range, depth
 * and logo. The fixture's map has a known grid, so positions and world columns and rows can be
 * written out as numbers. Scroll tests call the layer directly, not through the map, and read back
 * its grid and step counters. Other tests build a second layer and add it to the map to see it
 * load, stack or show its logo.
 */
#include "maplib/tilemap/TileLayer.h"

#include "maplib/tilemap/ImageTile.h"
#include "maplib/tilemap/ProviderLayer.h"
#include "maplib/tilemap/TileLayerEvent.h"
#include "maplib/tilemap/controls/LogoControl.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

/// Four by four tiles, of which slot (2, 2) lies at (208, 220) and shows world column 2, row 3.
class TileLayerTest : public MapTest {
public:
    TileLayerTest() : MapTest({.size = {320, 480}, .zoom = 3, .center = {38.134557, -98.4375}}) {}

    /// Expects an unbroken grid whose first slot lies at that position and shows that column and row.
    void expectGrid(QPointF position, QPoint world) const
    {
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                const auto tile = layer->getTile(col, row);
                EXPECT_EQ(tile->position(), position + QPointF(col, row) * 256);
                EXPECT_EQ(QPoint(tile->getY(), tile->getX()), world + QPoint(col, row));
            }
        }
    }

    std::shared_ptr<TileLayer> customLayer(TileLayerSettings settings = {}) const
    {
        // The settings are a copy, so the caller's layer id and tile class are overwritten. The
        // layer is not on the map until the test adds it.
        settings.layerId = "sat_layer";
        settings.tileClass = makeTile<ZVImageTile>;
        return std::make_shared<TileLayer>(*map, settings);
    }

    // Taken once, after the base class has made the map. A test that calls makeMap() later still
    // has the first map's layer here.
    std::shared_ptr<TileLayer> layer = map->mapLayer();
};

TEST_F(TileLayerTest, LoadsTheTilesInViewBeforeTheOthers)
{
    EventLog log(*layer, TileLayerEvent::REBUILD_TILES, TileMapEvent::TILE_LOADED,
                 TileMapEvent::VIEWABLE_TILES_LOADED, TileMapEvent::ALL_TILES_LOADED);
    const QImage picture = solidImage({256, 256}, Qt::gray);
    const auto answerPending = [&] {
        // The answers set off the requests for the other tiles; these stay pending until the next
        // call.
        for (const auto& request : http.pending("/tiles/")) {
            request->respondWithImage(picture);
        }
    };
    // Slot (2, 2) lies at (208, 220), so slot (0, 0) is two tiles of 256 further up and left, and
    // shows column 2 - 2 = 0 and row 3 - 2 = 1.
    expectGrid({-304, -292}, {0, 1});

    answerPending();
    // Columns starting at -48 and 208 and rows starting at -36, 220 and 476 reach into the 320 by
    // 480 view: two by three tiles, with ten left over.
    EXPECT_EQ(log.take(), QString("tileloaded ").repeated(6) + "viewabletilesloaded");
    answerPending();
    EXPECT_EQ(log.take(), QString("tileloaded ").repeated(10) + "alltilesloaded");

    // Every tile now finishes inside its own draw().
    map->rebuildLayers();
    const QString events = log.take();
    EXPECT_TRUE(events.startsWith("rebuildTiles"));
    EXPECT_EQ(events.count("tileloaded"), 16);
    // With tiles finishing one by one as they are drawn, a layer that only checked whether
    // anything was outstanding could announce completion after each of them.
    EXPECT_EQ(events.count("viewabletilesloaded"), 1);
    EXPECT_EQ(events.count("alltilesloaded"), 1);
}

TEST_F(TileLayerTest, RecyclesEdgeTilesInsteadOfMakingNewOnes)
{
    // Slot (2, 2) may lie anywhere from 0 to 256 on each axis before tiles move. A scroll of 48
    // brings it to 256 and changes nothing; 49 brings it to 257, so one column changes sides. A
    // column and a row together reassign 4 + 4 - 1 = 7 tiles, as they share a corner, and a far
    // jump can reassign no more than all 16.
    const struct {
        QPointF delta;
        QPoint steps;
        int reassigned;
    } cases[] = {
        {{48, 36}, {0, 0}, 0},    {{-208, -220}, {0, 0}, 0},
        {{49, 0}, {-1, 0}, 4},    {{0, -221}, {0, 1}, 4},
        {{-209, 37}, {1, -1}, 7}, {{304, 0}, {-1, 0}, 4},
        {{305, 0}, {-2, 0}, 8},   {{-25'600'000, 0}, {100'000, 0}, 16},
    };
    const DisplayList tiles = layer->children();
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.delta));
        // Undoes the previous scroll and draws every tile again, so that only tiles reassigned by
        // this case count as not drawn.
        map->rebuildLayers();
        loadTiles();

        EXPECT_EQ(layer->scrollLayer(row.delta.x(), row.delta.y()), 2 * row.steps.manhattanLength());
        EXPECT_EQ(QPoint(layer->transoffX, layer->transoffY), row.steps);
        // The tiles' own coordinates change only by whole tiles. Columns are not wrapped here, so
        // the last case reaches column 100,000 and beyond.
        expectGrid(QPointF(-304, -292) + row.steps * 256, QPoint(0, 1) + row.steps);
        EXPECT_EQ(std::ranges::count_if(
                      tiles, [](const auto& tile) { return !static_cast<BaseTile&>(*tile).isDrawn(); }),
                  row.reassigned);
        // The list must hold the same objects in the same order: a recycled tile changes its place
        // in the grid, not in the container.
        EXPECT_EQ(layer->children(), tiles);
    }
}

TEST_F(TileLayerTest, OverlapsTurnedTilesAndFollowsScrollsInTheirOwnDirection)
{
    map->setMapRotation(30);
    // At an oblique angle the tiles overlap by one pixel; at 90 degrees they are a full 256 apart
    // again.
    EXPECT_EQ(layer->getTile(1, 0)->x() - layer->getTile(0, 0)->x(), 255);

    map->setMapRotation(90);
    EXPECT_EQ(layer->getTile(1, 0)->x() - layer->getTile(0, 0)->x(), 256);
    // With the map turned by 90 degrees, a scroll down the screen runs along the tiles' columns,
    // so it counts as a step in x.
    layer->scrollLayer(0, 256);
    EXPECT_EQ(QPoint(layer->transoffX, layer->transoffY), QPoint(-1, 0));
}

TEST_F(TileLayerTest, DropsItsTilesWhenResized)
{
    EXPECT_FALSE(layer->getTile(4, 0));
    EXPECT_FALSE(layer->getTile(0, -1));
    layer->initTileLayerMapTiles(2, 3);
    EXPECT_FALSE(layer->getTile(0, 0));
    // After the resize there are no tiles until the next rebuild, so a scroll must cope with an
    // empty grid, and the requests of the dropped tiles must be gone.
    EXPECT_EQ(layer->scrollLayer(999, 999), 0);
    EXPECT_THAT(http.pending("/tiles/"), testing::IsEmpty());

    layer->rebuildTiles({2, 3}, map->scale(), 3, {208, 220});
    EXPECT_EQ(layer->numChildren(), 6);
}

TEST_F(TileLayerTest, IsDisplayedWhileItWishesToBeAndTheZoomIsInItsRange)
{
    layer->setMaxZoomLevel(5);
    layer->setMinZoomLevel(9);
    // The lowest level is held to the highest, so 9 becomes 5. The map is at zoom 3, which keeps
    // the layer from display without changing its wish to be visible.
    EXPECT_EQ(layer->minZoomLevel(), 5);
    EXPECT_FALSE(layer->isDisplayed());
    EXPECT_TRUE(layer->isVisible());
    map->setZoomLevel(5);
    EXPECT_TRUE(layer->isDisplayed());

    layer->setMinZoomLevel(18);
    layer->setMaxZoomLevel(19);
    EXPECT_EQ(QPoint(layer->minZoomLevel(), layer->maxZoomLevel()), QPoint(2, 18));
    layer->hide();
    // Zoom 6 is within the range of 2 to 18, so only hide() keeps the layer away; a change of zoom
    // must not bring it back.
    map->setZoomLevel(6);
    EXPECT_FALSE(layer->isDisplayed());
}

TEST_F(TileLayerTest, LoadsAndShowsOnlyTheTilesWithinItsBounds)
{
    const auto limited = customLayer({.boundsLL = RectLL({30, -80}, {10, -60})});
    map->addTileLayer(limited);
    loadTiles();
    // Column 2 spans longitudes -90 to -45 and row 3 latitudes 40.98 to 0, so one tile holds the
    // whole bounds. The layer still has to count as fully loaded, although its other tiles are
    // never requested.
    ASSERT_EQ(http.sent("/sat/").size(), 1);
    EXPECT_TRUE(http.last("/sat/").request.url.endsWith("/3/2/3.jpg"));
    EXPECT_TRUE(limited->allTilesLoaded);
    EXPECT_FALSE(limited->getTile(1, 2)->isVisible());

    limited->setBoundsLL(std::nullopt);
    EXPECT_TRUE(limited->getTile(1, 2)->isVisible());
}

TEST_F(TileLayerTest, TakesItsDepthFromItsZindex)
{
    const auto middle = customLayer();
    map->addTileLayer(middle);
    const auto top = customLayer();
    map->addTileLayer(top);
    EXPECT_EQ(top->zindex(), 3);

    // Zindex 0 puts the layer beneath the map's own, and 1 just above it.
    top->setZindex(0);
    EXPECT_EQ(map->tileContainer().children(), DisplayList({top, layer, middle}));
    top->setZindex(1);
    EXPECT_EQ(map->tileContainer().children(), DisplayList({layer, top, middle}));
}

TEST_F(TileLayerTest, ShowsItsLogoWhileItIsOnTheMapAndWishesToBeSeen)
{
    const auto logo = std::make_shared<LogoControl>();
    const auto branded = customLayer({.copyright = logo});
    EXPECT_FALSE(logo->parent());
    map->addTileLayer(branded);
    EXPECT_EQ(map->children().last(), logo);

    const auto second = std::make_shared<LogoControl>();
    branded->setCopyright(second);
    EXPECT_FALSE(logo->parent());
    EXPECT_TRUE(second->parent());

    branded->hide();
    // A logo given to a hidden layer has to wait for show() before it goes on the map.
    branded->setCopyright(logo);
    EXPECT_FALSE(logo->parent() || second->parent());
    branded->show();
    EXPECT_TRUE(logo->parent());
    map->removeTileLayer(branded);
    EXPECT_FALSE(logo->parent());
}

TEST_F(TileLayerTest, BuiltInLayersHaveTheirProvidersValues)
{
    const struct {
        LayerRole role;
        QString provider;
        QString id;
        int zindex;
        bool showLoading;
        int maxZoom;
        double alpha;
    } cases[] = {
        {LayerRole::Map, "zv", "map_layer", 1, true, 18, 1},
        {LayerRole::Map, "osm", "map_layer", 0, true, 18, 1},
        {LayerRole::Sat, "osm", "sat_layer", 1, true, 18, 1},
        {LayerRole::Hyb, "zv", "hyb_layer", 2, false, 18, 1},
        {LayerRole::None, "osm", "none_layer", 2, false, 16, 0},
    };
    for (const auto& row : cases) {
        const auto made = makeProviderLayer(*map, row.role, row.provider);
        EXPECT_EQ(std::tuple(made->layerId(), made->zindex(), made->showLoading(), made->maxZoomLevel(),
                             made->alpha()),
                  std::tie(row.id, row.zindex, row.showLoading, row.maxZoom, row.alpha));
    }

    makeMap({.provider = "osm"});
    EXPECT_FALSE(http.sent("/tiles/1.0.0/map/10/").empty());
}

TEST(TileLayer, ConvertsRowsAndColumnsToDegrees)
{
    const double zoom3 = 55'468'004;
    // The outer edges of the world count as the poles, not as the 85.05 degrees where the Mercator
    // square ends.
    EXPECT_EQ(TileLayer::getLatTileRowOffset(0, 0, zoom3), 90);
    EXPECT_EQ(TileLayer::getLatTileRowOffset(8, 0, zoom3), -90);
    // Row 2 plus 256 pixels is the top of row 3.
    EXPECT_NEAR(TileLayer::getLatTileRowOffset(2, 256, zoom3), 40.979898, 1e-6);
    // Half a tile past column 8 is 8.5 / 8 * 360 - 180 = 202.5; the longitude is not wrapped.
    EXPECT_EQ(TileLayer::getLngTileColOffset(8, 128, zoom3), 202.5);
}

} // namespace
} // namespace kestrin::maplib
