/*
 * Checks that the grid of tiles covers the view and agrees with the map's conversions between
 * pixels and positions. The central helper works out each tile's corner from its row and column on
 * its own, asks the map for the pixel, and compares that with where the tile really lies. Tests
 * move, turn or resize the map and then run this helper, or compare sets of tile addresses to see
 * whether tiles were kept. One test calls the layout function alone, without a map.
 */
#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/view/GridLayout.h"
#include "support/MapTest.h"

#include <limits>
#include <set>

namespace kestrin::maplib {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Grid : public MapTest {
protected:
    /// Every tile has to lie where the map puts the north-west corner of its square of the world.
    void expectTilesInPlace() const
    {
        // At zoom z the world is 2^z tiles across and down.
        const double across = 1 << map->zoom();
        QRectF covered;
        for (const auto& child : map->mapLayer()->children()) {
            const auto& tile = dynamic_cast<const BaseTile&>(*child);
            // The inverse of the Mercator projection, with getX() as the row and getY() as the
            // column. At zoom 3, row 3 gives atan(sinh(pi / 4)), about 40.98 degrees, and column 3
            // gives -45.
            const double lat = std::atan(std::sinh(M_PI * (1 - 2 * tile.getX() / across))) * 180 / M_PI;
            const QPointF expected = map->llToPix({lat, tile.getY() / across * 360 - 180});
            const QPointF actual = map->globalToLocal(tile.localToGlobal({}));
            EXPECT_LE((actual - expected).manhattanLength(), 2.001) << tile.getY() << '/' << tile.getX();
            covered |= tile.boundsIn(map.get());
        }
        // The union of rectangles is their bounding box, so a hole inside the grid would not show
        // here; the position check above has to catch it.
        EXPECT_TRUE(covered.contains(QRectF(0, 0, map->width(), map->height())));
    }

    std::set<const DisplayObject*> tiles() const
    {
        std::set<const DisplayObject*> objects;
        for (const auto& tile : map->mapLayer()->children()) {
            objects.insert(tile.get());
        }
        return objects;
    }
};

TEST(GridLayout, KeepsTheOriginSlotWithinTwoTilesOfTheCorner)
{
    struct Case {
        Size view;
        QPointF center;
        QPoint origin;
        QPoint slot;
        QPoint shift;
    };
    // In the first case the centre is in column 1, 208 pixels in, so that tile would start at 160
    // - 208 = -48, left of the view. The origin moves one column east, to 208, and the shift is
    // -1. In the third the tile would start at 600, more than two tiles in, so the origin moves
    // back to 344. The shift's sign differs by axis: one column west is 1, one row north is -1.
    // Column -1 becomes 7, but column 8 and row -1 stay as they are.
    for (const Case& row : {Case{{320, 480}, {464, 788.9}, {2, 3}, {208, 220}, {-1, 0}},
                            {{600, 480}, {464, 788.9}, {1, 3}, {92, 220}, {0, 0}},
                            {{1200, 1200}, {512, 512}, {1, 1}, {344, 344}, {1, -1}},
                            {{320, 480}, {2048, 0}, {8, 0}, {160, 240}, {0, 0}},
                            {{320, 480}, {-256, -256}, {7, -1}, {160, 240}, {0, 0}}}) {
        const GridPlacement placement = placeGrid(row.view, row.center, 3);
        EXPECT_EQ(placement.origin, row.origin);
        EXPECT_EQ(placement.slot, row.slot);
        EXPECT_EQ(placement.shift, row.shift);
    }
}

TEST_F(Grid, CoversTheViewWithTheRightTilesAtEverySizeAndAfterEveryScroll)
{
    for (const Size size : {Size{320, 480}, {551, 475}, {1300, 1100}}) {
        makeMap({.size = size, .zoom = 12, .center = {48.1, 11.6}});
        expectTilesInPlace();
        // The steps range from less than one tile to more than eleven (3000 / 256), so tiles are
        // both kept and skipped past.
        for (const QPointF step : {QPointF(130, -7), {130, -300}, {-900, 512}, {-1, 3000}}) {
            map->scrollMap(step.x(), step.y());
            expectTilesInPlace();
        }
    }
}

TEST_F(Grid, ADragMakesNoTiles)
{
    // Holding the tiles keeps a new one from reusing an address.
    const DisplayList held = map->mapLayer()->children();
    const auto before = tiles();
    for (int stroke = 0; stroke < 8; ++stroke) {
        drag({380, 280}, {20, 20});
        loadTiles();
    }
    // Eight strokes of (-360, -260) add up, though each passes many tile borders.
    EXPECT_EQ(map->dragOffset(), QPointF(-2880, -2080));
    EXPECT_EQ(tiles(), before);
    EXPECT_THAT(before, SizeIs(16));
}

TEST_F(Grid, ConvertsBetweenPixelsAndPositionsWhileScrolled)
{
    makeMap({.size = {512, 512}, .zoom = 2, .center = {0, 0}});
    EXPECT_EQ(map->llToPix({0, 45}), QPointF(384, 256));
    // The world is 1024 pixels wide at zoom 2, so 384 pixels are 135 degrees. The right edge, 256
    // pixels or 90 degrees further, is 225, which wraps to -135 unless the last argument is false.
    map->scrollMap(-384, 0);
    EXPECT_EQ(map->llToPix({0, 45}), QPointF(0, 256));
    EXPECT_EQ(map->llToPixWithDragOffset({0, 45}), QPointF(384, 256));
    EXPECT_EQ(map->center(), LatLng(0, 135));
    EXPECT_EQ(map->pixToLL({384, 256}).lng(), 180);
    EXPECT_EQ(map->pixToLL({512, 256}).lng(), -135);
    EXPECT_EQ(map->pixToLL({512, 256}, false).lng(), 225);

    EXPECT_TRUE(map->centerInBounds({{1, 130}, {-1, 140}}));
    // The view is 180 degrees wide, so it cannot fit in bounds of 10 degrees although its centre
    // does.
    EXPECT_FALSE(map->mapInBounds({{1, 130}, {-1, 140}}));
}

TEST_F(Grid, TheTrafficScaleIsTheSameAcrossTheDateLine)
{
    // 56.25 degrees on 320 pixels of 1/72 inch.
    const double expected = 56.25 * M_PI / 180 * 6378137 * 39.37 * 72 / 320;
    // Around 175 the view runs from 146.875 to 203.125, so its right edge wraps to -156.875; a
    // plain difference of the wrapped edges would be wrong.
    for (const double lng : {0.0, 175.0}) {
        makeMap({.size = {320, 480}, .zoom = 3, .center = {0, lng}});
        EXPECT_NEAR(map->getTrafficMercatorScale(), expected, 2);
    }
}

TEST_F(Grid, BeyondTheNorthernEdgeItDoesNotShowTheFarSouth)
{
    makeMap({.zoom = 3, .center = {84, 0}});
    map->scrollMap(0, 150);
    http.clear();
    map->zoomIn();
    loadTiles();
    // Zoom 4 has rows 0 to 15. If rows wrapped as columns do, row -1 above the northern edge would
    // ask for row 15, the southernmost.
    EXPECT_THAT(http.sent("/15.jpg"), IsEmpty());
    EXPECT_LT(map->mapLayer()->getTile(0, 0)->getX(), 0);
}

TEST_F(Grid, SurvivesAbsurdNumbers)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Each of these calls has to be ignored as a whole: the second also asks for zoom 5, yet the
    // zoom stays at 10.
    map->setCenter({infinity, 0});
    map->setCenter({0, -infinity}, 5);
    map->setCenterXY({NAN, 0});
    map->scrollMap(NAN, 0);
    map->slideMapByOffset({infinity, 0});
    map->zoomToRect({{infinity, 0}, {-infinity, 0}});
    EXPECT_EQ(map->center(), LatLng(40, -100));
    EXPECT_EQ(map->zoom(), 10);

    // 10^19 leaves 280 when divided by 360.
    map->setCenter({0, 1e19});
    EXPECT_EQ(map->center(), LatLng(0, -80));
    expectTilesInPlace();

    // Where this scroll ends is not checked; what counts is that the next setCenter() puts the
    // tiles right again.
    map->scrollMap(1e300, -1e300);
    map->setCenter({40, -100}, 11);
    expectTilesInPlace();
}

TEST_F(Grid, PassesOnEveryTileButAllTilesOnlyOnce)
{
    EventLog log(*map, TileMapEvent::ALL_TILES_LOADED, TileMapEvent::VIEWABLE_TILES_LOADED);
    std::set<const DisplayObject*> loaded;
    map->addEventListener(TileMapEvent::TILE_LOADED, this, [&](TileMapEvent& event) {
        const auto* tile = dynamic_cast<const DisplayObject*>(event.srcObject());
        EXPECT_EQ(event.xy(), tile->position());
        loaded.insert(tile);
    });
    loadTiles();
    EXPECT_EQ(loaded, tiles());
    map->zoomIn();
    loadTiles();
    // The second load after the zoom adds no further event, and the map does not pass on the
    // layer's event for the viewable tiles at all.
    EXPECT_EQ(log.take(), "alltilesloaded");
}

TEST_F(Grid, ATileThatOnlyTouchesTheViewIsNotViewable)
{
    makeMap({.size = {512, 512}, .zoom = 4, .center = {0, 0}});
    // The centre falls on a tile corner, so two by two tiles fill the 512 pixels exactly and their
    // neighbours share only an edge with the view. Those must not be requested in the first batch.
    EXPECT_THAT(http.pending("/tiles/"), SizeIs(4));
}

TEST_F(Grid, ATurnedMapTurnsItsConversionsAndItsTilesButNotTheView)
{
    makeMap({.size = {512, 256}, .zoom = 4, .center = {0, 0}});
    EventLog log(*map, TileMapEvent::REBUILD_LAYERS, TileMapEvent::MAP_ROTATE);
    map->setRotation(90);
    map->setMapRotation(90);
    // The two calls ask for the same angle and together cause one rebuild and one rotation event.
    // Neither turns the map's own transform, so the view stays upright.
    EXPECT_EQ(log.take(), "rebuildLayers maprotate");
    EXPECT_TRUE(map->transform().isIdentity());
    EXPECT_EQ(std::pair(map->mapRows(), map->mapCols()), std::pair(6, 6));

    // East now points down.
    EXPECT_EQ(map->llToPix({0, 5.625}), QPointF(256, 192));
    EXPECT_EQ(map->pixToLL({256, 192}), LatLng(0, 5.625));
    // At zoom 4 the world is 4096 pixels wide, so 512 pixels upwards carry the centre 45 degrees
    // east.
    map->scrollMap(0, -512);
    EXPECT_EQ(map->center(), LatLng(0, 45));
    expectTilesInPlace();
}

} // namespace
} // namespace kestrin::maplib
