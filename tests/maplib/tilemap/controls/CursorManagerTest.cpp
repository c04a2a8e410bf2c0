/*
 * Checks which pointer a map shows: a hand picture painted at the pointer's place, or the system
 * pointer. A test answers the requests for the hand pictures with plain coloured squares, drives
 * the pointer, and reads either a pixel of the stage or the shape of the stage's cursor. A blank
 * shape means that a hand has taken the system pointer's place.
 */
#include "maplib/tilemap/CursorManager.h"

#include "maplib/tilemap/controls/SMZoomControl.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/display/VectorShape.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

constexpr QRgb OPEN_HAND = 0xFF0000;
constexpr QRgb CLOSED_HAND = 0x0000FF;
constexpr QPoint SPOT(200, 100);

class Cursors : public MapTest {
public:
    Cursors() : MapTest({.mobile = false}) {}

    void deliver(const QString& picture, QRgb color)
    {
        http.last(picture).respondWithImage(solidImage({9, 9}, color));
    }
    bool showsSystemPointer() const { return driver.stage().cursor().shape() != Qt::BlankCursor; }
};

TEST_F(Cursors, TheHandFollowsThePointerAndClosesDuringAPress)
{
    deliver("/grab.png", OPEN_HAND);
    deliver("/grabbing.png", CLOSED_HAND);
    driver.move({100, 100});
    driver.move(SPOT);
    // The picture is 9 pixels wide and centred on the pointer, so it spans 196 to 204 across and
    // 96 to 104 down; this reads its corner.
    EXPECT_EQ(driver.colorAt(SPOT - QPoint(4, 4)), OPEN_HAND);
    EXPECT_FALSE(showsSystemPointer());
    driver.press(SPOT);
    EXPECT_EQ(driver.colorAt(SPOT), CLOSED_HAND);
    driver.release(SPOT);
    EXPECT_EQ(driver.colorAt(SPOT), OPEN_HAND);
}

TEST_F(Cursors, TheSystemPointerIsBackOverAControlAndWhenTheMapLeaves)
{
    deliver("/grab.png", OPEN_HAND);
    map->addControl(std::make_shared<SMZoomControl>(40), MapCornerPlacement());
    driver.move(SPOT);
    driver.move({20, 20});
    EXPECT_TRUE(showsSystemPointer());
    driver.move(SPOT);
    EXPECT_FALSE(showsSystemPointer());
    map->removeFromParent();
    EXPECT_TRUE(showsSystemPointer());
}

TEST_F(Cursors, OverAPoiTheSystemPointerShowsOnlyWhileRolloversAreOn)
{
    deliver("/grab.png", OPEN_HAND);
    auto square = std::make_shared<VectorShape>();
    square->drawing().beginFill(0x00FF00);
    square->drawing().drawRect({0, 0, 20, 20});
    square->drawing().endFill();
    auto icon = std::make_shared<MapIcon>();
    icon->setImage(square);
    map->addShape(std::make_shared<Poi>(map->pixToLL(QPointF(SPOT) + QPointF(0.5, 0.5)), icon));

    driver.move({100, 100});
    driver.move(SPOT);
    EXPECT_TRUE(showsSystemPointer());
    driver.move({100, 100});
    EXPECT_FALSE(showsSystemPointer());

    // With rollovers off the icon no longer brings back the system pointer, so the hand stays over
    // the same spot.
    map->setRolloversEnabled(false);
    driver.move(SPOT);
    EXPECT_FALSE(showsSystemPointer());
}

TEST_F(Cursors, TheSystemPointerStandsInForAHandThatFailedToLoad)
{
    deliver("/grab.png", OPEN_HAND);
    http.last("/grabbing.png").fail();
    EXPECT_TRUE(logLines.last().endsWith(" Default player cursor will be used."));
    driver.move(SPOT);
    driver.press(SPOT);
    EXPECT_TRUE(showsSystemPointer());
    EXPECT_NE(driver.colorAt(SPOT), OPEN_HAND);
}

TEST_F(Cursors, AHiddenOrDisabledLayerLeavesTheSystemPointer)
{
    // The default setup is a mobile one. There the manager still tracks its current cursor but
    // shows no hand until setShowMobileCursor asks for it.
    makeMap({});
    deliver("/grab.png", OPEN_HAND);
    driver.move(SPOT);
    EXPECT_EQ(map->cursorManager().currentId(), CursorManager::CURSOR_GRAB);
    EXPECT_TRUE(showsSystemPointer());

    map->setShowMobileCursor(true);
    EXPECT_EQ(driver.colorAt(SPOT), OPEN_HAND);
    EXPECT_FALSE(showsSystemPointer());

    // A disabled manager ignores the press: the id stays at the open hand, where an enabled one
    // would have gone on to the closed hand.
    map->cursorManager().setEnabled(false);
    driver.press(SPOT);
    EXPECT_EQ(map->cursorManager().currentId(), CursorManager::CURSOR_GRAB);
    EXPECT_TRUE(showsSystemPointer());
}

} // namespace
} // namespace kestrin::maplib
