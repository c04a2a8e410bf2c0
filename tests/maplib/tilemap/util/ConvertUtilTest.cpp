/*
 * Checks the conversions between positions, world points, pixels and tiles, and then the
 * containment tests on rectangles.
 */
#include "maplib/tilemap/util/ConvertUtil.h"

#include "maplib/tilemap/util/BoundsChecker.h"
#include "runtime/Error.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

using namespace ConvertUtil;

TEST(ConvertUtil, ProjectsPositionsOntoTheWorldSquare)
{
    // Longitude is not wrapped, so 360 gives 128 + 256 = 384. Latitude 89.9 runs past the top
    // edge, but the pole itself, where the projection is infinite, is put on the edge.
    const std::pair<LatLng, QPointF> cases[] = {
        {{0, 0}, {128, 128}},        {{45, 90}, {192, 92.09}}, {{85.051129, 360}, {384, 0}},
        {{89.9, 0}, {128, -158.99}}, {{90, -180}, {0, 0}},     {{-90, 180}, {256, 256}},
        {{450, 0}, {128, 0}},
    };
    for (const auto& [position, world] : cases) {
        EXPECT_LT((worldCoordinateFromLatLng(position) - world).manhattanLength(), 0.02) << position.lat();
    }
    LatLng besideThePole;
    besideThePole.setLat(-89.9999999999);
    EXPECT_EQ(worldCoordinateFromLatLng(besideThePole).y(), 256);
}

TEST(ConvertUtil, FindsThePositionOfAPixelAgainAtEveryZoom)
{
    for (int zoom = 0; zoom <= 20; ++zoom) {
        // A pole's pixel must read back as 90 degrees, though the projection alone gives about
        // 85.05 at that edge.
        for (const LatLng& position : {LatLng(38.134557, -98.4375), {-89.5, 200}, {90, -180}, {-90, 180}}) {
            EXPECT_EQ(latLngFromPixelCoords(pixelCoordsFromLatLng(position, zoom), zoom), position);
        }
    }
    EXPECT_THROW(latLngFromPixelCoords({0, NAN}, 3), Error);
}

TEST(ConvertUtil, NumbersTilesFromTheNorthWest)
{
    EXPECT_EQ(tileXYFromLatLng({38.134557, -98.4375}, 3), QPoint(1, 3));
    // Tile numbers are floored, not truncated: longitude -181 lies 2.8 pixels west of the world,
    // and -2.8 / 256 becomes -1.
    EXPECT_EQ(tileXYFromLatLng({86, -181}, 2), QPoint(-1, -1));
    EXPECT_EQ(getTlMapPosition({1024, 1024}, 320, 480), QPointF(864, 784));
}

TEST(BoundsChecker, CountsEdgesAsInside)
{
    const RectLL rect({10, -20}, {-10, 20});
    EXPECT_TRUE(BoundsChecker::rectInRect(rect, rect));
    // Each point lies 0.1 degrees past a different edge.
    for (const LatLng& outside : {LatLng(10.1, 0), {-10.1, 0}, {0, 20.1}, {0, -20.1}}) {
        EXPECT_FALSE(BoundsChecker::pointInRect(outside, rect));
        EXPECT_FALSE(BoundsChecker::rectInRect({{0, 0}, outside}, rect));
    }
    EXPECT_FALSE(BoundsChecker::pointInRect({0, 175}, {{10, 170}, {-10, -170}}));
}

} // namespace
} // namespace kestrin::maplib
