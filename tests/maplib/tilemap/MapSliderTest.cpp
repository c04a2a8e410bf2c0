/*
 * Checks the timed slides that move the view in steps. A slide is started by an offset, a pan or a
 * target position, the virtual clock is advanced, and the offset of the content is compared. While
 * one runs, further pans and zooms are ignored, except that a resize makes room for a new slide.
 */
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

using Slide = MapTest;

TEST_F(Slide, ArrivesInWholePixelSteps)
{
    std::vector<QPointF> offsets;
    map->addEventListener(TileMapEvent::SCROLL_MAP, this, [&] { offsets.push_back(map->dragOffset()); });
    EventLog log(*map, TileMapEvent::MOVE_START, TileMapEvent::MOVE_END);
    map->slideMapByOffset({100, -100});
    // Both calls come while the slide runs and are dropped: there is one movestart, and the zoom
    // stays at 10.
    map->panNorth();
    map->zoomIn();
    EXPECT_EQ(log.take(), "movestart");
    clock.advance(SLIDE_TIME);

    // Six steps of 100 / 6, each total rounded down: 16.67 becomes 16, and -16.67 becomes -17.
    EXPECT_THAT(offsets, testing::ElementsAre(QPointF(16, -17), QPointF(33, -34), QPointF(50, -50),
                                              QPointF(66, -67), QPointF(83, -84), QPointF(100, -100)));
    EXPECT_EQ(log.take(), "moveend");
    EXPECT_EQ(map->zoom(), 10);
    EXPECT_TRUE(clock.isIdle());
}

TEST_F(Slide, APanMovesTheContentTheOtherWay)
{
    using Pan = void (TileMap::*)(double);
    // Half of 550 by 475 is 275 by 237.5, cut towards zero in both directions, hence 237 and -237.
    const std::vector<std::pair<Pan, QPointF>> cases{
        {&TileMap::panNorth, {0, 237}},        {&TileMap::panSouth, {0, -237}},
        {&TileMap::panEast, {-275, 0}},        {&TileMap::panWest, {275, 0}},
        {&TileMap::panNorthWest, {275, 237}},  {&TileMap::panSouthWest, {275, -237}},
        {&TileMap::panNorthEast, {-275, 237}}, {&TileMap::panSouthEast, {-275, -237}}};
    for (const auto& [pan, offset] : cases) {
        (makeMap({.size = {550, 475}}).*pan)(50);
        clock.advance(SLIDE_TIME);
        EXPECT_EQ(map->dragOffset(), offset);
    }
}

TEST_F(Slide, JumpsOnlyToAPositionThatIsFarOnBothAxes)
{
    // The first target is 4800 pixels away across but only 240 down, so the map still slides
    // there.
    for (const auto& [pixel, slides] : {std::pair{QPointF(5000, 390), true}, {{5000, 5000}, false}}) {
        makeMap({});
        map->setSlideSteps(2);
        map->setSlideDelay(10);
        const LatLng target = map->pixToLL(pixel);
        map->panToLatLng(target);
        EXPECT_EQ(map->isSliding(), slides);
        // Two steps of 10 milliseconds finish the slide.
        clock.advance(20);
        EXPECT_LE((map->llToPix(target) - QPointF(200, 150)).manhattanLength(), 2);
    }
}

TEST_F(Slide, RunsOnAfterAResizeBesideANewOne)
{
    map->slideMapByOffset({60, 0});
    clock.advance(SLIDE_TIME / 2);
    map->setSize({300, 300});
    map->slideMapByOffset({0, 60});
    EXPECT_TRUE(clock.runUntilIdle());
    // The first slide had made 30 of its 60 pixels when the resize set the offset back to zero. It
    // adds the other 30 while the second slide brings the 60 downwards.
    EXPECT_EQ(map->dragOffset(), QPointF(30, 60));
}

} // namespace
} // namespace kestrin::maplib
