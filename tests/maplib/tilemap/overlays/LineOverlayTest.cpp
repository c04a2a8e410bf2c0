/*
 * Checks lines that run far outside the view, cross themselves, or follow the arc of a great
 * circle. Lines are mostly laid out in pixels of an 800 by 600 view and read back as colours; the
 * bounds and the kept image show how much of a line is really drawn.
 */
#include "maplib/tilemap/overlays/LineOverlay.h"

#include "OverlayTest.h"
#include "runtime/display/Renderer.h"

namespace kestrin::maplib {
namespace {

using LineOverlayTest = OverlayTest;

TEST_F(LineOverlayTest, KeepsItsCourseWherePointsLieFarBeyondTheView)
{
    const auto line = add<LineOverlay>(
        {.shapePoints = at({{-10'000, 0}, {-9000, 300}, {9000, 300}, {9000, 500}, {400, 500}}),
         .color = RED});
    EXPECT_EQ(shown(10, 300), RED);
    EXPECT_EQ(shown(790, 300), RED);
    EXPECT_EQ(shown(600, 500), RED);
    EXPECT_EQ(shown(600, 400), TILE_COLOR);
    // The line is cut 5000 pixels beyond the view, at -5000 and 5800, and half its width of 3
    // comes on top.
    EXPECT_EQ(line->localBounds(), QRectF(QPointF(-5001.5, 298.5), QPointF(5801.5, 501.5)));
    EXPECT_FALSE(line->hitTestPoint({5800, 400})) << "the pen lifts between the stretches";

    // Pixel 400 now shows what lay at 4400, still within the stretches already drawn.
    map->scrollMap(-4000, 0);
    EXPECT_EQ(shown(400, 300), RED);
}

TEST_F(LineOverlayTest, KeepsThePixelsOfTheViewAndAMarginOnly)
{
    const auto line = add<LineOverlay>({.shapePoints = at({{-20'000, 300}, {20'000, 300}, {20'000, 20'000}}),
                                        .color = RED,
                                        .borderWidth = 10});
    for (const double drag : {0.0, -4500.0}) {
        map->scrollMap(drag, 0);
        EXPECT_EQ(shown(400, 300), RED);
        ASSERT_TRUE(line->layer());
        const QSize kept = line->layer()->image.size();
        EXPECT_LE(kept.width(), 2 * 800);
        EXPECT_LE(kept.height(), 2 * 600);
    }
}

TEST_F(LineOverlayTest, IsEvenlyTranslucentWhereItCrossesItself)
{
    add<LineOverlay>({.shapePoints = at({{100, 100}, {300, 300}, {300, 100}, {100, 300}}),
                      .color = BLUE,
                      .colorAlpha = 0.5,
                      .borderWidth = 10});
    EXPECT_TRUE(showsHalf(BLUE, 150, 150));
    // Two strokes cross here, and at (300, 102) two meet in a corner; blended one over the other
    // they would come out more than half blue.
    EXPECT_TRUE(showsHalf(BLUE, 200, 200));
    EXPECT_TRUE(showsHalf(BLUE, 300, 102));
}

TEST_F(LineOverlayTest, PaintsNothingWithTooFewPoints)
{
    for (const LatLngCollection& points : {at({}), at({{400, 300}})}) {
        const auto line = add<LineOverlay>({.shapePoints = points});
        EXPECT_TRUE(line->drawing().isEmpty());
        line->setGeodesic(true);
        EXPECT_TRUE(line->drawing().isEmpty());
    }
}

TEST_F(LineOverlayTest, AGeodesicLineBowsTowardsTheNearerPole)
{
    for (const int hemisphere : {1, -1}) {
        const double lat = 45.0 * hemisphere;
        makeMap({.size = {800, 600}, .zoom = 3, .center = {lat, 0}});
        loadTiles();
        const auto line =
            add<LineOverlay>({.shapePoints = {{{lat, 45}, {lat, -45}}}, .color = RED, .borderWidth = 5});
        EXPECT_EQ(shown(400, 300), RED);

        // A chord of 512 pixels under 63 degrees lies 256 * tan(63 / 4) = 72 pixels from its arc.
        line->setGeodesic(true);
        EXPECT_EQ(shown(400, 300), TILE_COLOR);
        // North is up, so the arc lies above the chord in the north and below it in the south; the
        // width of 5 allows for rounding.
        EXPECT_EQ(shown(400, 300 - 72 * hemisphere), RED);
    }
}

TEST_F(LineOverlayTest, AGeodesicLineIsStraightWhereThereIsNoArc)
{
    const auto line = std::make_shared<LineOverlay>(nullptr, true);
    line->setAll({.shapePoints = at({{400, 100}, {400, 100}, {400, 500}}), .color = RED});
    map->addShape(line);
    EXPECT_EQ(shown(400, 300), RED);
    // The doubled point has no direction to follow and the rest runs along a meridian, so the
    // bounds are just as wide as the pen.
    EXPECT_EQ(line->localBounds().width(), 3);
}

} // namespace
} // namespace kestrin::maplib
