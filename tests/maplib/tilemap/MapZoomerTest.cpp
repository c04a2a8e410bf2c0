/*
 * Checks changes of the zoom level from calls, taps and pinch gestures, and the pictures that
 * cover the change. A level change rebuilds the layers, while a snapshot of the old view or a
 * moving layer is scaled and faded over the new tiles. The tests follow both halves: the map's
 * level and centre at once, and the picture as the virtual clock advances. Limits, a running drag
 * or a fading snapshot can refuse a change, so the clock often has to run out before the next
 * step.
 */
#include "maplib/tilemap/FocalPoint.h"
#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/controls/Control.h"
#include "maplib/tilemap/view/TileLayerAnimator.h"
#include "runtime/display/Bitmap.h"
#include "runtime/input/GestureEvent.h"
#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

// How long a snapshot takes to vanish after a tap or gesture, on the virtual clock.
constexpr double FADE_TIME = 10;

class Zoom : public MapTest {
protected:
    Zoom()
    {
        log.watch(*map, TileMapEvent::ZOOM_START, TileMapEvent::REBUILD_LAYERS, TileMapEvent::ZOOM_END,
                  TileMapEvent::MOVE_END);
    }

    std::shared_ptr<Bitmap> snapshot() const
    {
        // Gives null when the map has no child of that name, which is how the tests see that the
        // fade is over.
        return std::dynamic_pointer_cast<Bitmap>(map->childByName(TileLayerAnimator::BITMAP_NAME));
    }

    void report(GesturePhase phase, double factor) const
    {
        // The focus is away from the centre of the view, so that a zoom around the wrong point
        // shows.
        GestureEvent event(GestureEvent::ZOOM, {300, 100});
        event.phase = phase;
        event.scaleX = event.scaleY = factor;
        map->dispatchEvent(event);
    }

    void gesture(double begin, const std::vector<double>& updates) const
    {
        report(GesturePhase::Begin, begin);
        for (const double factor : updates) {
            report(GesturePhase::Update, factor);
        }
        report(GesturePhase::End, 1);
    }

    double distance(const LatLng& position, QPointF pixel) const
    {
        // Sums the x and y distance between where the position is shown now and the given pixel.
        // Callers allow 2, since positions and pixels are both rounded.
        return (map->llToPix(position) - pixel).manhattanLength();
    }

    EventLog log;
};

TEST_F(Zoom, ALevelChangeTellsItsDirectionAndKeepsTheCentre)
{
    QStringList told;
    map->addEventListener(TileMapEvent::ZOOM_START, this,
                          [&](TileMapEvent& event) { told << event.zoomDir(); });
    map->addEventListener(TileMapEvent::ZOOM_END, this, [&](TileMapEvent& event) {
        told << QString("%1>%2").arg(*event.prevZoom()).arg(*event.zoom());
    });
    map->setCenter({38.134557, -98.437501});
    EXPECT_EQ(log.take(), "rebuildLayers moveend");
    map->zoomIn();
    EXPECT_EQ(log.take(), "zoomstart rebuildLayers zoomend");
    map->setZoomLevel(4);
    // At level 4 a pixel is almost 0.09 degrees wide, so an exact match shows that the centre is
    // kept and not worked out again from pixels.
    EXPECT_EQ(map->center(), LatLng(38.134557, -98.437501));
    map->setCenter({1, 2}, 25);
    map->setCenter({1, 2}, 25);
    // Setting a centre with a level tells no direction, which leaves the doubled spaces. The 25 is
    // lowered to 18, and repeating the call still reports a change from 18 to 18.
    EXPECT_EQ(told.join(' '), "in 10>11 out 11>4  4>18  18>18");
}

TEST_F(Zoom, ALevelChangeIsRefusedBeyondTheLimitsAndDuringADrag)
{
    map->setZoomLevel(1);
    map->setZoomLevel(19);
    // The map is already at 10, so this is no change and sends nothing.
    map->setZoomLevel(10);
    driver.press({100, 100});
    map->zoomIn();
    EXPECT_EQ(log.take(), "");
    // Unlike zoomIn, a new centre with a level goes through even though the pointer is still down.
    map->setCenter({1, 2}, 11);
    EXPECT_EQ(map->zoom(), 11);
}

TEST_F(Zoom, ALimitLoweredBelowTheViewTakesEveryStepBackTowardsIt)
{
    makeMap({.zoom = 16});
    // The new maximum arrives after the map is shown at 16 and does not move the view by itself.
    http.last("/configuration/").respond("<config><maxZoomLevels>14</maxZoomLevels></config>");
    const struct {
        std::function<void()> change;
        int zoom;
    } steps[] = {{[this] { map->zoomIn(); }, 16},         {[this] { map->setZoomLevel(17); }, 16},
                 {[this] { map->zoomOut(); }, 15},        {[this] { map->setZoomLevel(16); }, 15},
                 {[this] { map->setZoomLevel(14); }, 14}, {[this] { map->zoomIn(); }, 14}};
    // The steps build on each other. Going from 16 to 15 is allowed although 15 is still above the
    // limit, because it leads towards 14; going up again is refused.
    for (const auto& [change, zoom] : steps) {
        change();
        EXPECT_EQ(map->zoom(), zoom);
    }
}

TEST_F(Zoom, ANewCentreIsCutNotRounded)
{
    LatLng position;
    position.setLatLng(10.1234569, -20.1234561);
    map->setCenter(position);
    // Both values go down at the sixth decimal. Rounding to the nearest would give 10.123457 and
    // -20.123456 instead.
    EXPECT_EQ(map->center(), LatLng(10.123456, -20.123457));

    const LatLng corner = map->pixToLL({0, 0});
    // One level out halves distances. For the pixel (400, 300) to stay where it is, the new centre
    // must lie twice as far from it as the old one at (200, 150), which is at (0, 0).
    EXPECT_EQ(FocalPoint::getZoomOutFocalPoint({400, 300}, *map), corner);
    log.take();
    map->setCenterXY({0, 0});
    EXPECT_EQ(map->center(), corner);
    EXPECT_EQ(log.take(), "rebuildLayers");
}

TEST_F(Zoom, ADoubleTapKeepsThePlaceUnderTheFingerWhileASnapshotGrowsAndFades)
{
    // With friction a quick tap stays a drag until the next tick, and a drag refuses a zoom. The
    // double tap has to end that drag first.
    map->setMapFriction(1.31);
    const LatLng tapped = map->pixToLL({300, 100});
    driver.doubleClick({300, 100});
    EXPECT_EQ(map->zoom(), 11);
    EXPECT_LE(distance(tapped, {300, 100}), 2);

    clock.advance(4);
    const auto growing = snapshot();
    ASSERT_TRUE(growing);
    EXPECT_NEAR(growing->scaleX(), 1.69, 1e-9);
    EXPECT_NEAR(growing->alpha(), 0.6, 1e-9);
    EXPECT_EQ(growing->localToGlobal({300, 100}), QPointF(300, 100));

    driver.doubleClick({300, 100});
    EXPECT_EQ(map->zoom(), 12);
    // The second zoom keeps the snapshot that is already fading and does not restart its time: 4
    // and 6 milliseconds make up the whole fade.
    EXPECT_EQ(snapshot(), growing);
    clock.advance(6);
    EXPECT_FALSE(snapshot());
    EXPECT_TRUE(clock.isIdle());
}

TEST_F(Zoom, TapsZoomOnlyAMobileMapAndOnlyWithinTheLimits)
{
    driver.twoFingerTap({200, 150});
    EXPECT_EQ(map->zoom(), 9);
    EXPECT_EQ(map->center(), LatLng(40, -100));

    for (const MapSetup& setup : {MapSetup{.zoom = 18}, {.mobile = false}}) {
        EventLog taps(makeMap(setup), TileMapEvent::DOUBLE_CLICK, TileMapEvent::ZOOM_START);
        driver.doubleClick({300, 100});
        EXPECT_EQ(taps.take(), "tilemapdblclick");
        EXPECT_FALSE(snapshot());
    }
    for (const MapSetup& setup : {MapSetup{.zoom = 2}, {.mobile = false}}) {
        EventLog taps(makeMap(setup), TileMapEvent::ZOOM_START);
        driver.twoFingerTap({200, 150});
        EXPECT_EQ(taps.take(), "");
    }
}

TEST_F(Zoom, AGestureGoesOneLevelTheWayMostOfItsReportsWent)
{
    struct Case {
        int zoom;
        double begin;
        std::vector<double> updates;
        int expected;
    };
    // A gesture moves one level at most, even at a factor of 3. A begin factor of 1 is not a vote
    // for zooming in, so the third row goes out despite its 1.5. At the limits 18 and 2 the result
    // follows the first report: 0.9 followed by 2 and 2 still leads from 18 to 17.
    for (const Case& row : {Case{10, 1.1, {3, 3}, 11},
                            {10, 0.9, {0.5}, 9},
                            {10, 1, {1.5}, 9},
                            {18, 1.1, {0.5, 0.5}, 18},
                            {18, 0.9, {2, 2}, 17},
                            {2, 1.1, {0.5, 0.5}, 3}}) {
        makeMap({.zoom = row.zoom}).setMapFriction(1.31);
        gesture(row.begin, row.updates);
        clock.advance(FADE_TIME);
        EXPECT_EQ(map->zoom(), row.expected);
        EXPECT_FALSE(snapshot());
        // The gesture must leave dragging and friction as it found them.
        EXPECT_TRUE(map->draggable());
        EXPECT_EQ(map->mapFriction(), 1.31);
    }
}

TEST_F(Zoom, DuringAGestureOnlyASnapshotWithoutControlsMoves)
{
    const auto control = std::make_shared<Control>();
    control->drawing().beginFill(0xFF0000);
    control->drawing().drawRect({0, 0, 20, 20});
    map->addControl(control);
    map->setBackgroundColor(0x0000FF);
    loadTiles();
    http.clear();

    report(GesturePhase::Begin, 0.9);
    report(GesturePhase::Update, 0.5);
    // Halved around (300, 100), the 400 by 300 view starts at 300 - 150 = 150 and 100 - 50 = 50.
    EXPECT_EQ(snapshot()->boundsIn(map.get()), QRectF(150, 50, 200, 150));
    // The control would cover this corner in red if it were part of the snapshot.
    EXPECT_EQ(driver.colorAt({152, 52}), TILE_COLOR);
    EXPECT_EQ(driver.colorAt({100, 100}), 0x0000FFu);
    EXPECT_EQ(driver.colorAt({5, 5}), 0xFF0000u);
    EXPECT_TRUE(http.sent().empty());

    // Switching pinch zoom off in mid-gesture must not keep the End report from bringing the tiles
    // back.
    map->setUsePinchZoom(false);
    report(GesturePhase::End, 1);
    clock.advance(FADE_TIME);
    loadTiles();
    EXPECT_EQ(driver.colorAt({100, 100}), TILE_COLOR);
}

TEST_F(Zoom, AGestureIsRefusedWhileTheLastOneFadesAndWhenSwitchedOff)
{
    const LatLng touched = map->pixToLL({300, 100});
    gesture(1.1, {1.1});
    // Sent while the snapshot of the first gesture is still there, so it is ignored and the level
    // ends at 11, not 12.
    gesture(1.1, {1.1});
    clock.advance(FADE_TIME);
    map->setUsePinchZoom(false);
    gesture(1.1, {1.1});
    EXPECT_EQ(map->zoom(), 11);
    EXPECT_LE(distance(touched, {300, 100}), 2);
}

TEST_F(Zoom, AnAnimatedZoomShrinksTheOldViewAndThenFadesIt)
{
    makeMap({.type = "hyb"}).setZoomSettings(ZoomSettings{.animate = true, .time = 100, .interval = 50});
    // Leaves a scroll offset in the old view, which must not shift the edges measured below.
    map->scrollMap(35, 0);
    loadTiles(0x00FF00);
    map->zoomOut();
    loadTiles(0xFF0000);
    EXPECT_EQ(map->zoom(), 9);
    EXPECT_FALSE(map->hybLayer()->showLoading());
    EXPECT_TRUE(map->satLayer()->showLoading());
    EXPECT_EQ(driver.colorAt({2, 150}), 0x00FF00u);

    clock.advance(50);
    // Halfway, the old view has shrunk from 400 to 300 pixels, so its left edge is at 50. The new
    // tiles are loaded but not shown yet.
    EXPECT_EQ(driver.colorAt({47, 150}), 0xFFFFFFu);
    EXPECT_EQ(driver.colorAt({53, 150}), 0x00FF00u);

    clock.advance(300);
    // At its final 200 pixels the old view starts at 100. Outside it the new tiles show, and
    // inside it the green has faded to about half.
    EXPECT_EQ(driver.colorAt({97, 150}), 0xFF0000u);
    EXPECT_NEAR(qGreen(driver.colorAt({103, 150})), 128, 3);

    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(driver.colorAt({200, 150}), 0xFF0000u);
}

TEST_F(Zoom, ALongStepOrASecondOneIsNotAnimated)
{
    map->setZoomSettings(ZoomSettings{.animate = true});
    // Three levels at once are too many to animate, so nothing is left on the clock.
    map->setZoomLevel(13);
    EXPECT_TRUE(clock.isIdle());
    map->zoomIn();
    EXPECT_FALSE(map->movingLayer().isVisible());
    // A step during the animation cuts it off: the layer is shown at once and no timer remains.
    map->zoomIn();
    EXPECT_TRUE(map->movingLayer().isVisible());
    EXPECT_TRUE(clock.isIdle());
}

} // namespace
} // namespace kestrin::maplib
