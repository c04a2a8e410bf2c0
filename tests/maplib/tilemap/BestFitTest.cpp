/*
 * Checks how the map picks a zoom level and centre that show a set of positions. The first test
 * feeds plain numbers to the level calculation; the others place pins or pass positions to a map
 * and read its level, centre and pixels afterwards. Expected levels rest on each level doubling
 * the pixel distances of the one before.
 */
#include "maplib/tilemap/view/BestFit.h"

#include "maplib/LatLngCollection.h"
#include "maplib/tilemap/pois/Poi.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

using BestFit = MapTest;

TEST_F(BestFit, ChoosesTheClosestLevelWithinItsLimits)
{
    struct Case {
        QSizeF extent;
        int margin;
        int minZoom;
        int maxZoom;
        int expected;
    };
    // A maximum of -1 sets no limit of its own, and neither that nor 25 gets past level 18. In the
    // last row the margin uses up the height, 476 - 2 * 238 = 0, and the result is 1.
    const std::vector<Case> cases{
        {{200, 100}, 0, 2, -1, 4}, {{200, 100}, 100, 2, -1, 3}, {{10, 200}, 0, 2, -1, 4},
        {{0, 0}, 0, 2, -1, 18},    {{0, 0}, 0, 2, 14, 14},      {{0, 0}, 0, 2, 25, 18},
        {{0, 0}, 0, 10, 10, 10},   {{0, 0}, 0, 10, 4, 12},      {{2000, 0}, 0, 2, -1, 1},
        {{2000, 0}, 0, 5, -1, 5},  {{2000, 0}, 0, 18, -1, 1},   {{10, 0.4}, 300, 2, -1, 5},
        {{0, 0}, 238, 2, -1, 1}};
    for (const Case& row : cases) {
        const FitRequest request{{550, 476}, row.margin, row.extent, 55468004, row.minZoom, row.maxZoom};
        // The row number comes from the element's address, so the loop variable has to stay a
        // reference.
        EXPECT_EQ(bestFitZoom(request), row.expected) << "row " << &row - cases.data();
    }
}

TEST_F(BestFit, KeepsNearbyPinsInViewFromAFarZoom)
{
    makeMap({.zoom = 3, .center = {38.134557, -98.4375}});
    const std::vector<LatLng> pins{{38.01, -98.42}, {38.01, -98.32}};
    // At level 3 both pins fall on the same pixel, so a fit measured in current pixels would see
    // no distance at all.
    ASSERT_EQ(map->llToPix(pins[0]), map->llToPix(pins[1]));
    for (const LatLng& pin : pins) {
        map->addShape(std::make_shared<Poi>(pin));
    }
    map->bestFit(false, 2, 16);

    // A tenth of a degree is 291 pixels at level 12.
    EXPECT_EQ(map->zoom(), 12);
    EXPECT_EQ(map->center(), LatLng(38.01, -98.37));
}

TEST_F(BestFit, PutsEveryPinInsideTheMarginAtTheClosestSuchLevel)
{
    constexpr int MARGIN = 60;
    const QRectF withinMargin(QPointF(MARGIN, MARGIN), QPointF(400 - MARGIN, 300 - MARGIN));
    const auto allInside = [this](const std::vector<LatLng>& pins, const QRectF& area) {
        return std::ranges::all_of(pins, [&](const LatLng& pin) { return area.contains(map->llToPix(pin)); });
    };
    map->setBestFitMargin(MARGIN);
    const std::vector<std::vector<LatLng>> cases{
        {{40, -100}, {40.2, -99.6}}, {{40.05, -100}, {39.95, -100.01}}, {{45, -110}, {35, -90}, {41, -100}}};
    for (const auto& pins : cases) {
        SCOPED_TRACE(pins.front().toString().toStdString());
        // Pins of the previous case would otherwise take part in this fit.
        map->removeShapes();
        for (const LatLng& pin : pins) {
            map->addShape(std::make_shared<Poi>(pin));
        }
        map->bestFit();
        // A pixel either way for the cut centre.
        EXPECT_TRUE(allInside(pins, withinMargin.adjusted(-1, -1, 1, 1)));
        map->zoomIn();
        // One level closer at least one pin must leave the area. It is shrunk by a pixel here, so
        // rounding cannot fail the check.
        EXPECT_FALSE(allInside(pins, withinMargin.adjusted(1, 1, -1, -1)));
    }
}

TEST_F(BestFit, KeepingTheCentreMakesRoomOnBothSides)
{
    map->bestFitLL(LatLngCollection{{40, -99.9}, {40, -99.8}}, true);
    EXPECT_EQ(map->center(), LatLng(40, -100));
    // With the centre fixed at -100, the pin 0.2 degrees east needs as much room to the west: 0.4
    // degrees, 291 pixels at level 10 and 582 at 11. Without that, 0.1 degrees fits at level 12.
    EXPECT_EQ(map->zoom(), 10);
    map->bestFitLL(RectLL({40, -99.9}, {40, -99.8}));
    EXPECT_EQ(map->zoom(), 12);
}

TEST_F(BestFit, DoesNothingWithoutPositions)
{
    EventLog log(*map, TileMapEvent::REBUILD_LAYERS);
    map->bestFit();
    // An empty list must behave like a map without shapes: no rebuild, so level and centre stay.
    map->bestFitLL(std::vector<LatLng>());
    EXPECT_EQ(log.take(), "");
}

} // namespace
} // namespace kestrin::maplib
