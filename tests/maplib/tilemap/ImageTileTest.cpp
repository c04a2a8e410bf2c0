/*
 * Follows one map tile from request to picture through loading, retries, reassignment and loss of
 * its map. The fixture picks a tile of a small map, answers or fails its requests and reads one
 * pixel to see what is drawn. The load event tells that a tile is finished, with a picture or
 * without, so tests check it together with the pixel and the number of requests sent.
 */
#include "maplib/tilemap/ImageTile.h"

#include "maplib/tilemap/TileLayer.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

constexpr QRgb RED = 0xFF0000;
constexpr QRgb BLUE = 0x0000FF;
// Panel means still waiting for a picture. Background means finished with nothing to paint, after
// giving up or with a transparent picture.
constexpr QRgb PANEL = 0xF5F5F5;
constexpr QRgb BACKGROUND = 0xFFFFFF;

/// Watches the tile that shows world column 2, row 3, from (208, 220) of the view on.
class ImageTileTest : public MapTest {
public:
    // The path holds zoom, column and row, in that order.
    static inline const QString ADDRESS = "/map/3/2/3.jpg";
    static inline const QString OTHER_ADDRESS = "/map/3/6/5.jpg";

    ImageTileTest() : MapTest({.size = {320, 480}, .zoom = 3, .center = {38.134557, -98.4375}}) {}

    // Points the tile at another place in the world while it keeps its slot (2, 2) and its
    // position on the screen.
    void assign(int column, int row)
    {
        tile->setTileId(std::make_shared<TileId>(2, 2));
        tile->updateTile({.position = tile->position(), .gridRow = row, .gridCol = column, .zoom = 3});
    }

    void answer(const QString& address, QRgb color)
    {
        http.last(address).respondWithImage(solidImage({256, 256}, QColor(color)));
    }

    void failAllTries(const QString& address)
    {
        // The first request and three retries. A failure sends the next request at once, so each
        // round finds a new one.
        for (int i = 0; i < 4; ++i) {
            http.last(address).fail();
        }
    }

    QRgb shown() const { return driver.colorAt({230, 240}); }

    std::shared_ptr<BaseTile> tile = map->mapLayer()->getTile(2, 2);
    // Has to follow the tile, because members are initialised in the order they are declared.
    EventLog log{*tile, BaseTile::TILE_LOADED};
};

TEST_F(ImageTileTest, ShowsTheLoadingPanelUntilItsPictureArrives)
{
    EXPECT_TRUE(tile->isDrawing());
    EXPECT_EQ(shown(), PANEL);

    // A transparent picture shows that the panel is really taken away: if it were merely painted
    // over, its grey would still be seen.
    http.last(ADDRESS).respondWithImage(solidImage({256, 256}, Qt::transparent));
    EXPECT_EQ(log.take(), "tileLoaded");
    EXPECT_TRUE(tile->isDrawn());
    EXPECT_FALSE(tile->isDrawing());
    EXPECT_EQ(shown(), BACKGROUND);
}

TEST_F(ImageTileTest, GivesUpAfterThreeRetriesAndAsksAgainAtItsNextAssignment)
{
    http.last(ADDRESS).fail();
    // An answer that is no picture uses up a try just like a failed request.
    http.last(ADDRESS).respond("<html>no picture</html>");
    http.last(ADDRESS).fail();
    EXPECT_EQ(log.take(), "");
    http.last(ADDRESS).fail();
    EXPECT_EQ(log.take(), "tileLoaded");
    EXPECT_TRUE(tile->tileId()->loadError());
    EXPECT_EQ(http.sent(ADDRESS).size(), 4);
    EXPECT_EQ(shown(), BACKGROUND);

    map->rebuildLayers();
    EXPECT_EQ(log.take(), "");
    // The new assignment starts with a fresh count, so one failure does not end it, and the
    // success clears the error flag.
    http.last(ADDRESS).fail();
    answer(ADDRESS, RED);
    EXPECT_EQ(shown(), RED);
    EXPECT_FALSE(tile->tileId()->loadError());
}

TEST_F(ImageTileTest, CanBeDraggedWithoutAPicture)
{
    failAllTries(ADDRESS);
    driver.press({230, 240});
    EXPECT_TRUE(map->isDragging());
}

TEST_F(ImageTileTest, DoesNotAskTwiceForTheSameAddress)
{
    map->rebuildLayers();
    EXPECT_EQ(log.take(), "") << "the picture is still on its way";
    answer(ADDRESS, RED);
    EXPECT_EQ(log.take(), "tileLoaded");

    map->rebuildLayers();
    // The tile reports itself loaded again from the picture it already has; the request count
    // stays at 1.
    EXPECT_EQ(log.take(), "tileLoaded");
    EXPECT_EQ(shown(), RED);
    EXPECT_EQ(http.sent(ADDRESS).size(), 1);
}

TEST_F(ImageTileTest, TakesALateAnswerAsAFailureOfTheNewAssignment)
{
    assign(6, 5);
    answer(ADDRESS, RED);
    EXPECT_EQ(log.take(), "");
    EXPECT_NE(shown(), RED);

    failAllTries(OTHER_ADDRESS);
    // The late answer has used up one of the four tries, which leaves three requests for the new
    // address.
    EXPECT_EQ(http.sent(OTHER_ADDRESS).size(), 3);
    EXPECT_EQ(log.take(), "tileLoaded");
}

TEST_F(ImageTileTest, NeverShowsTheEarlierAssignmentsPicture)
{
    answer(ADDRESS, RED);
    assign(6, 5);
    EXPECT_EQ(shown(), PANEL);
    // An explicit draw must not bring the old red picture back while the new one is on its way.
    tile->draw();
    EXPECT_EQ(shown(), PANEL);
    answer(OTHER_ADDRESS, BLUE);
    EXPECT_EQ(shown(), BLUE);

    // Outside the layer's zoom range the tile gives up without a request.
    log.take();
    http.clear();
    tile->updateTile({.position = tile->position(), .zoom = 19});
    tile->draw();
    EXPECT_EQ(log.take(), "tileLoaded");
    EXPECT_THAT(http.sent("/19/"), testing::IsEmpty());
    EXPECT_EQ(shown(), BACKGROUND);
}

TEST_F(ImageTileTest, AsksForNothingOnAHiddenLayer)
{
    map->mapLayer()->hide();
    assign(6, 5);
    tile->draw();
    // The tile stays in its waiting state, as nothing was requested that could finish it.
    EXPECT_TRUE(tile->isDrawing());
    EXPECT_THAT(http.sent(OTHER_ADDRESS), testing::IsEmpty());
}

TEST_F(ImageTileTest, LeavesTheLayersFlagsAloneWestOfTheWorld)
{
    loadTiles();
    assign(-1, 3);
    EXPECT_TRUE(map->mapLayer()->allTilesLoaded);
    // Level 3 has eight columns, 0 to 7, so 8 is the first one past the eastern edge. Unlike
    // column -1, it resets both flags.
    assign(8, 3);
    EXPECT_FALSE(map->mapLayer()->allTilesLoaded);
    EXPECT_FALSE(map->mapLayer()->allViewableTilesLoaded);
}

TEST_F(ImageTileTest, KnowsItsBoundsAndCanPrintItsSlot)
{
    const RectLL bounds = tile->boundsLL().value_or(RectLL());
    // Eight columns share 360 degrees, 45 each, so column 2 runs from -180 + 2 * 45 = -90 to -45.
    EXPECT_NEAR(bounds.ul().lng(), -90, 0.2);
    EXPECT_NEAR(bounds.ul().lat(), 40.98, 0.2);
    EXPECT_NEAR(bounds.lr().lng(), -45, 0.2);
    EXPECT_NEAR(bounds.lr().lat(), 0, 0.2);

    EXPECT_EQ(tile->tileIdText(), "");
    map->setShowTileIds(true);
    map->rebuildLayers();
    // The text gives the two slot numbers in the reverse order of the getTile arguments.
    EXPECT_EQ(map->mapLayer()->getTile(3, 1)->tileIdText(), "1/3");
}

TEST_F(ImageTileTest, MayLoseItsMapToAListener)
{
    // Gives up the fixture's own reference, so that the tile can go away together with its map.
    const WeakRef<BaseTile> watched = std::exchange(tile, nullptr);
    map->addEventListener(TileMapEvent::TILE_LOADED, this,
                          [this] { std::exchange(map, nullptr)->removeFromParent(); });
    answer(ADDRESS, RED);
    EXPECT_FALSE(watched);
    EXPECT_THAT(http.pending("/tiles/"), testing::IsEmpty());
}

} // namespace
} // namespace kestrin::maplib
