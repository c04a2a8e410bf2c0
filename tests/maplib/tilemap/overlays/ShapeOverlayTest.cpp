/*
 * Checks what overlays have in common, mostly on a rectangle: styles for two states, cutouts,
 * redrawing, zoom window and copying. An overlay holds a list of drawings, which paint, and a list
 * of cutouts, which erase from that paint. Style setters on the overlay reach its drawings, and
 * the tests watch the result in pixels or by counting draws.
 */
#include "maplib/tilemap/overlays/ShapeOverlay.h"

#include "OverlayTest.h"
#include "maplib/tilemap/draw/MapDrawCircle.h"
#include "maplib/tilemap/overlays/RectangleOverlay.h"
#include "runtime/Error.h"

namespace kestrin::maplib {
namespace {

class CountingDrawing : public MapDraw {
public:
    bool draw() override
    {
        ++_draws;
        return MapDraw::draw();
    }

    // Returns the count and sets it back to zero, so each check covers only what happened since
    // the last one.
    int takeDraws() { return std::exchange(_draws, 0); }

private:
    int _draws = 0;
};

class ShapeOverlayTest : public OverlayTest {
public:
    // The alpha says how strongly the cutout erases; with no outline it erases just its rectangle.
    std::shared_ptr<MapDraw> hole(QPointF from, QPointF to, double alpha = 1) const
    {
        auto cutout = std::make_shared<MapDrawRectangle>();
        cutout->copyParams({.shapePoints = at({from, to}), .fillColorAlpha = alpha, .borderWidth = -1});
        return cutout;
    }

    std::shared_ptr<ShapeOverlay> overlay =
        add<RectangleOverlay>({.shapePoints = at({{400, 100}, {100, 500}}), .color = BLUE, .fillColor = RED});
};

TEST_F(ShapeOverlayTest, PaintsItsFillAndOutlineInTheStateInUse)
{
    EXPECT_EQ(shown(200, 200), RED);
    EXPECT_EQ(shown(99, 200), BLUE);
    EXPECT_EQ(shown(97, 200), TILE_COLOR);

    overlay->setAltStateFlag(true);
    overlay->setFillColor(BLUE);
    overlay->setFillColorAlpha(0.5);
    // The setters above changed the normal state only, so the alternate state still shows its own
    // white fill.
    EXPECT_EQ(shown(200, 200), 0xFFFFFF);
    overlay->setAltBorderWidth(-1);
    EXPECT_EQ(shown(99, 200), TILE_COLOR);

    overlay->setAltStateFlag(false);
    overlay->setBorderWidth(0);
    EXPECT_TRUE(showsHalf(BLUE, 200, 200));
    // A width of 0 still draws a thin line; it takes -1 to have none.
    EXPECT_EQ(shown(100, 200), BLUE);
}

TEST_F(ShapeOverlayTest, CutoutsEraseByTheirOpacityAndLeaveTheTilesAlone)
{
    const auto window = hole({50, 150}, {200, 250});
    overlay->setCutouts({window, hole({300, 300}, {350, 350}, 0.5)});
    EXPECT_EQ(shown(150, 200), TILE_COLOR);
    // The window reaches 50 pixels past the rectangle's left edge, and the tiles there stay as
    // they are.
    EXPECT_EQ(shown(60, 200), TILE_COLOR);
    EXPECT_TRUE(showsHalf(RED, 325, 325));
    EXPECT_EQ(overlay->boundingShapePoints(),
              at({{400, 100}, {100, 500}, {50, 150}, {200, 250}, {300, 300}, {350, 350}}));

    // Neither call may touch the window: it is no drawing, and -1 is no position in the list.
    overlay->removeDrawing(*window);
    overlay->removeCutoutAt(-1);
    EXPECT_EQ(shown(150, 200), TILE_COLOR);
    overlay->removeCutout(*window);
    EXPECT_EQ(shown(150, 200), RED);
    EXPECT_FALSE(window->map() || window->sprite());
}

TEST_F(ShapeOverlayTest, RedrawsOnlyWhenAChangeWouldShowOrAMovementEnds)
{
    const auto replaced = overlay->drawings().front();
    const auto counter = std::make_shared<CountingDrawing>();
    overlay->setDrawings({counter, hole({0, 0}, {9, 9})});
    EXPECT_EQ(counter->takeDraws(), 1);
    EXPECT_FALSE(replaced->map());

    overlay->setColor(RED);
    EXPECT_EQ(counter->takeDraws(), 1);
    overlay->setAltColor(RED);
    // None of these steps draws by itself: the colour before belongs to the state not in use, and
    // setAll only stores. Since it stores BLUE, setting BLUE again further down is no change.
    overlay->setAll({.shapePoints = at({{1, 1}}), .color = BLUE});
    map->scrollMap(30, 30);
    EXPECT_EQ(counter->takeDraws(), 0);

    map->dispatchEvent(TileMapEvent(TileMapEvent::MOVE_END));
    map->dispatchEvent(TileMapEvent(TileMapEvent::DRAG_END));
    EXPECT_EQ(counter->takeDraws(), 2);

    // A drawing that is changed directly draws alone, and only for a new value.
    counter->setColor(BLUE);
    counter->setColor(RED);
    EXPECT_EQ(counter->takeDraws(), 1);

    map->removeShape(overlay);
    // Drops any draws that the removal itself may have caused.
    counter->takeDraws();
    map->dispatchEvent(TileMapEvent(TileMapEvent::MOVE_END));
    EXPECT_EQ(counter->takeDraws(), 0);
}

TEST_F(ShapeOverlayTest, StaysOnItsGroundThroughDragsAndZooms)
{
    map->scrollMap(350, 0);
    EXPECT_EQ(shown(440, 200), TILE_COLOR);
    EXPECT_EQ(shown(460, 200), RED);
    // Drawing again after a scroll must not add the shift a second time.
    overlay->draw();
    EXPECT_EQ(shown(460, 200), RED);

    map->scrollMap(-350, 0);
    map->zoomOut();
    loadTiles();
    // Zooming out halves distances from the centre, so the left edge goes from 100 to 400 - 300 /
    // 2 = 250.
    EXPECT_EQ(shown(240, 300), TILE_COLOR);
    EXPECT_EQ(shown(260, 300), RED);
}

TEST_F(ShapeOverlayTest, ShowsOnlyWhileWantedAndWithinItsZoomWindow)
{
    overlay->setMaxZoomLevel(10);
    overlay->setMinZoomLevel(12);
    EXPECT_EQ(overlay->minZoomLevel(), 10);
    map->setZoomLevel(11);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(overlay->visible());
    map->setZoomLevel(10);
    EXPECT_TRUE(overlay->isVisible());

    overlay->setMinZoomLevel(20);
    overlay->setMaxZoomLevel(1);
    // Limits outside 2 to 18 do not stick: 20 as minimum and 1 as maximum leave the whole range
    // open.
    EXPECT_EQ(QPoint(overlay->minZoomLevel(), overlay->maxZoomLevel()), QPoint(2, 18));
    overlay->setAll({.visible = false});
    map->setZoomLevel(9);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(ShapeOverlayTest, ACopyHasItsOwnDrawingsAndNoMap)
{
    const auto circle = std::make_shared<MapDrawCircle>();
    circle->copyParams({.radius = 7, .radiusUnit = DistanceUnits::KILOMETERS});
    overlay->addDrawing(circle);
    overlay->addCutout(hole({150, 150}, {250, 250}));
    overlay->setKey("field");

    const auto copy = std::make_shared<ShapeOverlay>(overlay.get());
    EXPECT_EQ(copy->key(), "field");
    EXPECT_FALSE(copy->map());
    const auto& copiedCircle = dynamic_cast<MapDrawCircle&>(*copy->drawings().at(1));
    EXPECT_EQ(copiedCircle.radius(), 7);
    EXPECT_EQ(copiedCircle.radiusUnit(), DistanceUnits::KILOMETERS);

    copy->setFillColor(BLUE);
    EXPECT_EQ(shown(300, 300), RED);
    map->addShape(copy);
    EXPECT_EQ(shown(300, 300), BLUE);
    // The holes of source and copy lie over each other here, so the tiles show only if the copy
    // took the cutout along.
    EXPECT_EQ(shown(200, 200), TILE_COLOR);
}

TEST_F(ShapeOverlayTest, TakesItsPointsAsARectangleOrAsCompressedText)
{
    const LatLngCollection corners = at({{500, 100}, {600, 200}});
    overlay->setShapePointObjects(RectLL(corners[0], corners[1]));
    EXPECT_EQ(shown(550, 150), RED);
    EXPECT_EQ(shown(200, 200), TILE_COLOR);

    overlay->setCompressedShapePoints("_p~iF~ps|U", "cmp");
    EXPECT_EQ(overlay->shapePoints(), LatLngCollection({{38.5, -120.2}}));
    EXPECT_EQ(overlay->getCompressedShapePoints("cmp"), "_p~iF~ps|U");
    EXPECT_TRUE(overlay->drawing().isEmpty()) << "one corner is no rectangle";
}

TEST_F(ShapeOverlayTest, CutsAHugeFigureNearTheView)
{
    // Scrolled first, so that a cut measured from the old origin would show as -1070. It has to
    // lie 1000 pixels beyond the present view, at -1000 and 600 + 1000 = 1600.
    map->scrollMap(-70, 0);
    overlay->setBorderWidth(-1);
    overlay->setShapePoints(at({{-3000, 100}, {400, 9000}}));
    EXPECT_EQ(overlay->boundsIn(map.get()), QRectF(QPointF(-1000, 100), QPointF(400, 1600)));
}

TEST_F(ShapeOverlayTest, WithoutADrawingPaintsNothingAndHasNoStyleToSet)
{
    const auto bare = std::make_shared<ShapeOverlay>();
    bare->draw();
    EXPECT_FALSE(bare->hasDrawn());
    map->addShape(bare);
    EXPECT_TRUE(bare->localBounds().isEmpty());
    // The style lives in the drawings, so with none there is nothing to set it on.
    EXPECT_THROW(bare->setColor(RED), Error);
    EXPECT_THROW(bare->addDrawing(nullptr), Error);
}

} // namespace
} // namespace kestrin::maplib
