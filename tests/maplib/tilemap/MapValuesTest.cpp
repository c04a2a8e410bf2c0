/*
 * Checks the plain values around the map: the saved state and its XML form, the start-up zoom
 * limits, cloned events and text forms. Most cases fill a value, read it back and compare it
 * exactly, so the order of elements, the rounding and the fallbacks all count. The state is taken
 * from a live map in one case and built field by field in another.
 */
#include "maplib/tilemap/TileMapState.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

using MapValues = MapTest;

TEST_F(MapValues, AStateWritesItsElementsInOrderAndEnlargesTheSize)
{
    makeMap({.size = {512, 256}, .zoom = 3, .center = {0, 0}});
    const TileMapState state(*map);
    // The state was taken before this, so it must go on saying zoom 3.
    map->zoomIn();

    // A view of two tiles by one on a world of eight: 45 degrees east and west, atan(sinh(pi / 8)) north.
    EXPECT_EQ(state.toXML().toXml(),
              "<mapState><center><lat>0</lat><lng>0</lng></center><scale>55468004</scale>"
              "<height>512</height><width>1024</width><zoom>3</zoom><mapType>map</mapType>"
              "<upperLeft>21.943046,-45</upperLeft><lowerRight>-21.943046,45</lowerRight></mapState>");
    // The argument says how many times the size is added to itself: 512 + 5 * 512 is 3072. A
    // negative one adds nothing, and calling without one doubles the size.
    EXPECT_EQ(state.toXML(5).textAt("width"), "3072");
    EXPECT_EQ(state.toXML(-1).textAt("width"), "512");

    // A width of zero is left out instead of being written as 0.
    EXPECT_FALSE(TileMapState(makeMap({.size = {0, 100}})).toXML().child("width"));
}

TEST_F(MapValues, AStateLeavesOutAZeroScaleOrZoomAndAMissingMapType)
{
    for (const QString& type : {QString(), QString("")}) {
        // Scale and zoom are not given, so they are zero and have no element. The height of 20 is
        // still doubled to 40.
        const TileMapState state({.center = {1, 2},
                                  .mapType = type,
                                  .upperLeft = {3, 4},
                                  .lowerRight = {5, 6},
                                  .width = 10,
                                  .height = 20});
        EXPECT_EQ(state.toXML().toXml(),
                  "<mapState><center><lat>1</lat><lng>2</lng></center><height>40</height>"
                  "<width>20</width><upperLeft>3,4</upperLeft><lowerRight>5,6</lowerRight>"
                  "</mapState>");
    }
}

TEST_F(MapValues, StartUpZoomLimitsAreCorrectedUnlessSetTogether)
{
    struct Case {
        int before;
        int given;
        int expected;
    };
    // A minimum outside 2 to 17 falls back to 2, even when it equals the maximum of 18. One inside
    // that range but above the maximum is lowered to the maximum, as 10 is to 8.
    for (const Case row : {Case{18, 1, 2}, {18, 18, 2}, {18, 17, 17}, {8, 10, 8}}) {
        MapInit init;
        init.setMaxZoom(row.before);
        init.setMinZoom(row.given);
        EXPECT_EQ(init.minZoom(), row.expected) << row.given;
    }
    // The mirror case: 1 and 19 fall back to 18, and 5 is raised to the minimum of 8.
    for (const Case row : {Case{2, 1, 18}, {2, 19, 18}, {8, 5, 8}}) {
        MapInit init;
        init.setMinZoom(row.before);
        init.setMaxZoom(row.given);
        EXPECT_EQ(init.maxZoom(), row.expected) << row.given;
    }
    MapInit init;
    // Setting both at once takes the pair as given, even when reversed.
    init.setZoomRange(20, 1);
    EXPECT_EQ(std::pair(init.minZoom(), init.maxZoom()), std::pair(20, 1));
}

TEST_F(MapValues, ACloneCarriesThePayloadButNotTheTarget)
{
    TileMapEvent event(TileMapEvent::DRAG_END);
    event.setDragDirection("ne");
    event.setXY({3, 4});
    // Dispatching gives the event a target, so that there is one for the clone to leave out.
    map->dispatchEvent(event);

    const TileMapEvent clone = event.clone();
    EXPECT_TRUE(clone.is(TileMapEvent::DRAG_END));
    EXPECT_EQ(clone.dragDirection(), "ne");
    EXPECT_EQ(clone.xy(), QPointF(3, 4));
    // A field that was never set stays unset in the clone and does not turn into 0.
    EXPECT_EQ(clone.zoom(), std::nullopt);
    EXPECT_EQ(clone.target(), nullptr);
}

TEST_F(MapValues, SizesAndCornersHaveTextForms)
{
    // The text puts the second member first.
    EXPECT_EQ((Size{7, 5}.toString()), "5,7");
    EXPECT_EQ(toString(MapCorner::BOTTOM_LEFT), "Bottom Left");
}

} // namespace
} // namespace kestrin::maplib
