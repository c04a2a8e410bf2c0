/*
 * Drives the map with simulated presses, moves and releases on a virtual clock, and checks the
 * view's offset and the order of the events. A press starts a drag, the ticks of the clock report
 * scrolling, and the release either ends the drag or, with a friction set, lets the view coast for
 * more ticks. Tests of a throw therefore have to run the clock on after the release before the
 * drag is over. The other cases cut a drag or throw short and check that nothing of it lingers.
 */
#include "maplib/tilemap/view/MapDragger.h"

#include "support/MapTest.h"

namespace kestrin::maplib {
namespace {

class Drag : public MapTest {
protected:
    Drag()
    {
        // The log watches the map that exists at this point. A test that calls makeMap gets
        // another map and needs an EventLog of its own to see its events.
        log.watch(*map, TileMapEvent::MOVE_START, TileMapEvent::MOVE, TileMapEvent::SCROLL_MAP,
                  TileMapEvent::MOVE_END, TileMapEvent::DRAG_END, TileMapEvent::CLICK,
                  TileMapEvent::DOUBLE_CLICK);
    }

    /// Lets go at one pixel a millisecond.
    void throwSideways(int direction)
    {
        map->setMapFriction(1.31);
        drag({200, 150}, QPointF(200 + 33 * direction, 150));
    }

    EventLog log;
};

TEST_F(Drag, FollowsThePointerAndReportsWhereItWent)
{
    // The drag covers 50 of the view's 400 pixels, which is 12.5 percent and is reported as 13.
    map->addEventListener(TileMapEvent::DRAG_END, this, [](TileMapEvent& event) {
        EXPECT_EQ(event.dragDirection(), "e");
        EXPECT_EQ(event.dragPercentage(), 13);
    });
    driver.press({100, 100});
    driver.move({150, 100});
    clock.advance(2 * DRAG_TICK);
    EXPECT_EQ(map->dragOffset(), QPointF(50, 0));
    EXPECT_EQ(map->dragOffX(), 50);
    driver.release({150, 100});
    // The press, the move and the two ticks give the first four names, and the release gives the
    // last two. The log also watches for clicks, so this shows that the release of a drag does not
    // count as one.
    EXPECT_EQ(log.take(), "movestart tilemapmove scrollmap scrollmap moveend dragend");
    EXPECT_TRUE(clock.isIdle());
}

TEST(DragDirection, IsDiagonalFrom22To68Degrees)
{
    // Negative y is north. The angle is taken in whole degrees: 40 over 100 is 21.8 degrees and
    // counts as 22, hence "ne", while 39 over 100 is 21.3 and counts as 21, hence "e".
    const std::vector<std::pair<QPointF, QString>> cases{
        {{0, 0}, ""},      {{100, -40}, "ne"}, {{100, -39}, "e"}, {{40, -100}, "ne"},
        {{38, -100}, "n"}, {{-50, 50}, "sw"},  {{0, 1}, "s"},     {{-1, 0}, "w"}};
    for (const auto& [displacement, direction] : cases) {
        EXPECT_EQ(dragDirection(displacement), direction);
    }
}

TEST_F(Drag, AThrowDecaysByTheFriction)
{
    // Twelve floored steps of 33 / 1.31^k.
    for (const auto& [direction, coasted] : {std::pair{1, 96}, {-1, -108}}) {
        // Steps are floored towards minus infinity, so the two directions differ. To the right
        // they are 25, 19, 14 and so on down to 1, 96 in all; to the left they are -26, -20, -15
        // down to -2, which is one pixel more in each of twelve steps. A thirteenth step would be
        // shorter than a pixel.
        makeMap({});
        throwSideways(direction);
        clock.advance(11 * DRAG_TICK);
        EXPECT_TRUE(map->isDragging());
        clock.advance(DRAG_TICK);
        EXPECT_FALSE(map->isDragging());
        EXPECT_EQ(map->dragOffset(), QPointF(33 * direction + coasted, 0));
    }
    // Only a friction above 1 slows a throw down; others are stored as -1, which means none. NaN
    // needs its own row because every ordered comparison with it is false.
    for (const double useless : {1.0, 0.5, -7.0, double(NAN)}) {
        map->setMapFriction(useless);
        EXPECT_EQ(map->mapFriction(), -1);
    }
}

TEST_F(Drag, ATapEndsTheDragOnlyWhenATickRan)
{
    struct Case {
        double friction;
        bool tickBeforeRelease;
        QString events;
    };
    // Without friction the release settles the drag at once, and with no tick before it there is
    // no end event. With friction the end waits for the tick after the release, which adds one
    // more scrollmap.
    for (const Case& row : {Case{-1, true, "movestart scrollmap moveend dragend"},
                            {-1, false, "movestart"},
                            {1.31, true, "movestart scrollmap scrollmap moveend dragend"},
                            {1.31, false, "movestart scrollmap moveend dragend"}}) {
        makeMap({}).setMapFriction(row.friction);
        EventLog taps(*map, TileMapEvent::MOVE_START, TileMapEvent::SCROLL_MAP, TileMapEvent::MOVE_END,
                      TileMapEvent::DRAG_END);
        std::optional<TileMapEvent> end;
        map->addEventListener(TileMapEvent::DRAG_END, this,
                              [&](TileMapEvent& event) { end = event.clone(); });

        driver.press({100, 100});
        clock.advance(row.tickBeforeRelease ? DRAG_TICK : 0);
        driver.release({100, 100});
        clock.advance(DRAG_TICK);
        EXPECT_EQ(taps.take(), row.events);
        EXPECT_FALSE(map->isDragging());
        // The row that expects only a movestart leaves this empty.
        if (end) {
            EXPECT_EQ(end->dragDirection(), "");
            EXPECT_EQ(end->dragPercentage(), 0);
        }
    }
}

TEST_F(Drag, ADoubleClickStopsAThrow)
{
    // On a mobile map a double click would also change the zoom level, so a desktop map is used to
    // see the stop alone.
    makeMap({.mobile = false});
    throwSideways(1);
    driver.doubleClick({300, 200});
    EXPECT_FALSE(map->isDragging());
    const QPointF stoppedAt = map->dragOffset();
    clock.advance(10 * DRAG_TICK);
    EXPECT_EQ(map->dragOffset(), stoppedAt);
}

TEST_F(Drag, APressCatchesAThrowSilently)
{
    throwSideways(1);
    clock.advance(DRAG_TICK);
    const QPointF caughtAt = map->dragOffset();
    log.take();
    driver.press({50, 50});
    clock.advance(DRAG_TICK);
    // The caught throw reports neither moveend nor dragend; both names here belong to the new
    // press and its tick.
    EXPECT_EQ(log.take(), "movestart scrollmap");
    EXPECT_EQ(map->dragOffset(), caughtAt);
}

TEST_F(Drag, WorksAgainAfterAThrowWasCutShort)
{
    const std::vector<std::function<void()>> interruptions{[this] {
                                                               map->setSize({399, 299});
                                                           },
                                                           [this] {
                                                               map->setDraggable(false);
                                                               clock.advance(DRAG_TICK);
                                                               map->setDraggable(true);
                                                           },
                                                           [this] {
                                                               driver.pinch({200, 150}, 60, 160);
                                                               clock.advance(100);
                                                           }};
    for (const auto& interrupt : interruptions) {
        // Each interruption gets a new map, so that one cannot hide what another leaves behind.
        makeMap({});
        throwSideways(1);
        interrupt();
        // Read after the interruption, which may itself change the offset. A remainder of the
        // sideways throw would show up as an x difference below.
        const QPointF before = map->dragOffset();
        drag({100, 100}, {100, 140});
        EXPECT_EQ(map->dragOffset() - before, QPointF(0, 40));
        EXPECT_TRUE(clock.runUntilIdle());
        EXPECT_FALSE(map->isDragging());
    }
}

TEST_F(Drag, SkipsATickInWhichNoTimePassed)
{
    /// A coarse clock, which can read the same at two ticks.
    struct StallingClock : VirtualClock {
        // While a value is set, ticks still run on advance but read the same time.
        double now() const override { return stalledAt.value_or(VirtualClock::now()); }
        std::optional<double> stalledAt;
    };
    const auto stalling = std::make_shared<StallingClock>();
    Platform withStalls = platform();
    withStalls.clock = stalling;
    const PlatformScope scope(withStalls);

    map->setMapFriction(1.31);
    stalling->stalledAt = 0;
    driver.press({100, 100});
    driver.move({150, 100});
    // The tick sees 50 pixels covered in no time. A speed worked out from that would be infinite,
    // and dividing it by the friction would never bring it down, so the clock would not become
    // idle.
    stalling->advance(DRAG_TICK);
    driver.release({150, 100});
    stalling->stalledAt.reset();
    EXPECT_TRUE(stalling->runUntilIdle());
    EXPECT_FALSE(map->isDragging());
}

TEST_F(Drag, EndsWhenThePointerLeavesTheViewOrTheViewItsStage)
{
    // The stage is made wider than the 400 pixel map, so that x = 450 lies outside the map but
    // still on the stage.
    driver.stage().resize(600, 300);
    driver.press({300, 100});
    driver.move({450, 100});
    EXPECT_FALSE(map->isDragging());
    driver.release({450, 100});

    driver.press({300, 100});
    map->removeFromParent();
    EXPECT_FALSE(map->isDragging());
}

TEST_F(Drag, IsRefusedDuringASlideAndOnAMapThatIsNotDraggable)
{
    map->panEast();
    // Drops the movestart of the slide, so that the log shows only what the press causes.
    log.take();
    driver.press({100, 100});
    EXPECT_FALSE(map->isDragging());
    EXPECT_EQ(log.take(), "");
    driver.release({100, 100});
    // The slide has to be over, or it would be the reason for the second refusal too.
    clock.advance(SLIDE_TIME);

    map->setDraggable(false);
    driver.press({100, 100});
    EXPECT_FALSE(map->isDragging());
}

TEST_F(Drag, OnlyTheClickThatEndsADragIsSwallowed)
{
    // Moves the map off the stage's origin, so that the stage point (210, 170) is (200, 150) in
    // the map, the middle of the view.
    map->setPosition({10, 20});
    throwSideways(1);
    clock.runUntilIdle();
    EXPECT_FALSE(log.take().contains("tilemapclick"));

    std::optional<TileMapEvent> click;
    map->addEventListener(TileMapEvent::CLICK, this, [&](TileMapEvent& event) { click = event.clone(); });
    driver.click({210, 170});
    ASSERT_TRUE(click);
    EXPECT_EQ(click->xy(), QPointF(200, 150));
    EXPECT_EQ(click->ll(), map->center());
    EXPECT_EQ(click->shape(), nullptr);
    // With no shape under the pointer, the source of the click is something inside the tile
    // container.
    EXPECT_TRUE(map->tileContainer().contains(dynamic_cast<DisplayObject*>(click->srcObject())));
}

} // namespace
} // namespace kestrin::maplib
