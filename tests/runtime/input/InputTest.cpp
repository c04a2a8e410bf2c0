/*
 * Sends simulated touches and mouse presses to a stage and checks which pointer and gesture events
 * come out, and in what order. The fixture builds a panel holding a button with a face of 200 by
 * 200, and a log that listens on the button. A test sends input through the driver and then takes
 * the log as one string of event names. Taking empties the log, so a comparison covers only the
 * input since the one before.
 */
#include "runtime/input/GestureEvent.h"
#include "runtime/input/PointerEvent.h"
#include "support/EventLog.h"
#include "support/RuntimeTest.h"
#include "support/StageDriver.h"

namespace kestrin {
namespace {

class Input : public RuntimeTest {
protected:
    Input()
    {
        const auto face = button->addNew<VectorShape>();
        face->drawing().beginFill(0);
        face->drawing().drawRect({0, 0, 200, 200});
        log.watch(*button, PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK,
                  PointerEvent::DOUBLE_CLICK, GestureEvent::TWO_FINGER_TAP);
    }

    // The order of these members matters: the panel is made from the driver's root and the button
    // from the panel.
    StageDriver driver;
    std::shared_ptr<DisplayContainer> panel = driver.root().addNew<DisplayContainer>();
    std::shared_ptr<DisplayContainer> button = panel->addNew<DisplayContainer>();
    EventLog log;
};

TEST_F(Input, AFingerComesClicksAndLeaves)
{
    // These four are watched in this test alone, so that the strings expected elsewhere stay free
    // of them.
    log.watch(*button, PointerEvent::OVER, PointerEvent::OUT, PointerEvent::ROLL_OVER,
              PointerEvent::ROLL_OUT);
    driver.touchTap({10, 10});
    EXPECT_EQ(log.take(), "rollOver mouseOver mouseDown mouseUp click mouseOut rollOut");
}

TEST_F(Input, TheReleaseReachesWhoeverTookThePress)
{
    driver.press({10, 10});
    // The release lies far off the button's face, so the button gets its up but no click.
    driver.release({-50, 900});
    EXPECT_EQ(log.take(), "mouseDown mouseUp");

    driver.touch({{10, 10}});
    driver.cancelTouch();
    EXPECT_EQ(log.take(), "mouseDown mouseUp");

    EventLog panelLog(*panel, PointerEvent::UP, PointerEvent::CLICK);
    driver.press({10, 10});
    // The exchange also empties the fixture's pointer, so the test holds no button while the
    // release is sent. The up then goes to the panel, and without a click.
    std::exchange(button, nullptr)->removeFromParent();
    driver.release({10, 10});
    EXPECT_EQ(panelLog.take(), "mouseUp");
}

TEST_F(Input, ADoubleClickNeedsConsentAndTwoQuickTaps)
{
    driver.doubleClick({10, 10});
    EXPECT_EQ(log.take(), "mouseDown mouseUp click mouseDown mouseUp click");
    button->setDoubleClickEnabled(true);
    // Lets the taps above grow old, so that they cannot pair with the first tap of the next double
    // click.
    clock.advance(1000);
    driver.doubleClick({10, 10});
    EXPECT_EQ(log.take(), "mouseDown mouseUp click mouseDown mouseUp doubleClick");
}

TEST_F(Input, WhatTakesNoEventsLetsThemThrough)
{
    // Added after the button, the cover lies above it and takes the click until its pointer events
    // are switched off.
    const auto cover = panel->addNew<DisplayContainer>();
    cover->drawing().beginFill(0);
    cover->drawing().drawRect({0, 0, 50, 50});
    driver.click({10, 10});
    EXPECT_EQ(log.take(), "");
    cover->setPointerEnabled(false);
    driver.click({10, 10});
    EXPECT_EQ(log.take(), "mouseDown mouseUp click");
    panel->setPointerChildren(false);
    driver.click({10, 10});
    EXPECT_EQ(log.take(), "");
}

TEST_F(Input, AZoomBeginsWithARealChangeAndEndsEvenWhenCancelled)
{
    std::vector<std::pair<GesturePhase, double>> reports;
    panel->addEventListener(GestureEvent::ZOOM, this, [&](const GestureEvent& event) {
        reports.emplace_back(event.phase, event.scaleX);
    });
    driver.touch({{10, 10}});
    // The fingers stand 100, 103, 150, 150 and 75 apart. The step to 103 is too small to report,
    // 150 / 100 begins the zoom at 1.5, the repeated 150 is no change, and 75 / 150 gives 0.5, so
    // a scale is relative to the last reported distance.
    for (const int x : {110, 113, 160, 160, 85}) {
        driver.touch({{10, 10}, {x, 10}});
    }
    driver.cancelTouch();
    EXPECT_THAT(reports, testing::ElementsAre(std::pair(GesturePhase::Begin, 1.5),
                                              std::pair(GesturePhase::Update, 0.5),
                                              std::pair(GesturePhase::End, 1.0)));
    EXPECT_EQ(log.take(), "mouseDown mouseUp");

    driver.twoFingerTap({100, 100});
    EXPECT_EQ(log.take(), "mouseDown mouseUp gestureTwoFingerTap");
}

TEST_F(Input, ASwipeIsQuickAndStraightAndMayTakeBackTheClick)
{
    const struct {
        QPoint end;
        double duration;
        // Null where no swipe is due. From (100, 100) the first case goes 80 left and 10 down,
        // which still counts as left; the last three are too slow, diagonal and too short.
        QPoint direction;
    } cases[] = {{{20, 110}, 100, {-1, 0}},
                 {{100, 180}, 100, {0, 1}},
                 {{20, 100}, 2000, {}},
                 {{20, 20}, 100, {}},
                 {{80, 100}, 100, {}}};
    QPoint reported;
    panel->addEventListener(GestureEvent::SWIPE, this, [&](const GestureEvent& event) {
        reported = {event.offsetX, event.offsetY};
        driver.stage().cancelClick();
    });
    for (const auto& [end, duration, direction] : cases) {
        reported = {};
        driver.press({100, 100});
        clock.advance(duration);
        driver.release(end);
        EXPECT_EQ(reported, direction);
        // Each end lies on the button, so a click follows unless the swipe listener has called it
        // off.
        EXPECT_EQ(log.take().endsWith("click"), direction.isNull());
    }
}

} // namespace
} // namespace kestrin
