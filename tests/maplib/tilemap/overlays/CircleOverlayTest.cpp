/*
 * Checks the size of a circle whose radius is a distance on the ground. Sizes are read from the
 * overlay's width, colours from single pixels around the centre at (400, 300).
 */
#include "maplib/tilemap/overlays/CircleOverlay.h"

#include "OverlayTest.h"

namespace kestrin::maplib {
namespace {

class CircleOverlayTest : public OverlayTest {
public:
    std::shared_ptr<CircleOverlay> circle = add<CircleOverlay>(
        {.shapePoints = at({{400, 300}}), .fillColor = RED, .borderWidth = -1, .radius = 10});
};

TEST_F(CircleOverlayTest, MeasuresItsRadiusOnTheGround)
{
    // At latitude 40 and zoom 10 a pixel is 117.1 metres.
    EXPECT_NEAR(circle->width() / 2, 137.4, 1);
    // (95, 95) from the centre is 134 pixels away, just inside; (100, 100) is 141, just outside.
    EXPECT_EQ(shown(495, 395), RED);
    EXPECT_EQ(shown(500, 400), TILE_COLOR);

    circle->setRadiusUnit(DistanceUnits::KILOMETERS);
    EXPECT_NEAR(circle->width() / 2, 85.4, 1);

    circle->setAltStateFlag(true);
    const double before = circle->width();
    // In the alternate state a new radius is stored without a redraw, and the end of a movement
    // brings it to the screen.
    circle->setRadius(20);
    EXPECT_EQ(circle->width(), before);
    map->dispatchEvent(TileMapEvent(TileMapEvent::MOVE_END));
    EXPECT_GT(circle->width(), 1.9 * before);
}

TEST_F(CircleOverlayTest, DoesNotShrinkOnceItReachesThePole)
{
    map->setZoomLevel(2);
    double previous = 0;
    // From latitude 40 the pole is some 3455 miles away, so 3450 and 3460 lie on either side of
    // it.
    for (const double miles : {100.0, 3000.0, 3450.0, 3460.0, 7000.0, 24'900.0, 1e300}) {
        circle->setRadius(miles);
        EXPECT_GE(circle->width(), previous) << miles;
        previous = circle->width();
    }
    EXPECT_EQ(shown(790, 100), RED);
}

TEST_F(CircleOverlayTest, PaintsNothingWithoutACentreOrAFiniteRadius)
{
    for (const double radius : {qQNaN(), qInf(), -qInf()}) {
        circle->setRadius(radius);
        EXPECT_TRUE(circle->drawing().isEmpty());
    }
    circle->setRadius(10);
    circle->setShapePoints({});
    EXPECT_TRUE(circle->drawing().isEmpty());
}

} // namespace
} // namespace kestrin::maplib
