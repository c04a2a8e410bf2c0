/*
 * Drives a scroller with simulated presses, moves and releases and checks the scroll position over
 * time. The content carries a press tracker and a click log, which show whether the gesture was
 * left to it or taken over by the scroller. Time passes only through the test clock, so a throw or
 * a rest before the release is set up by advancing it.
 */
#include "runtime/components/Scroller.h"

#include "runtime/components/PressTracker.h"
#include "runtime/input/PointerEvent.h"
#include "support/EventLog.h"
#include "support/RuntimeTest.h"
#include "support/StageDriver.h"

namespace kestrin {
namespace {

/// A window 200 pixels high onto content of 1000.
class ScrollerTest : public RuntimeTest {
protected:
    ScrollerTest()
    {
        content->drawing().beginFill(0xFF0000);
        content->drawing().drawRect({0, 0, 100, 1000});
        viewport->setContentHeight(1000);
        driver.root().addChild(scroller);
        scroller->setSize({100, 200});
        // Lets the layout take place before a test begins to drag.
        clock.advanceFrames();
    }

    /// Presses low in the window and moves up by 20 pixels a frame.
    void dragUp(int frames)
    {
        driver.press({50, 190});
        for (int frame = 1; frame <= frames; ++frame) {
            // The clock moves before the pointer does, so that the moves lie a frame apart and
            // give the drag a speed.
            clock.advanceFrames();
            driver.move({50, 190.0 - 20 * frame});
        }
    }

    double position() const { return viewport->verticalScrollPosition(); }

    StageDriver driver;
    std::shared_ptr<ScrollGroup> viewport = std::make_shared<ScrollGroup>();
    std::shared_ptr<DisplayContainer> content = viewport->addNew<DisplayContainer>();
    std::shared_ptr<Scroller> scroller = std::make_shared<Scroller>(viewport);
    PressTracker press{*content, [] {}};
    EventLog clicks{*content, PointerEvent::CLICK};
};

TEST_F(ScrollerTest, FollowsTheFingerAndTakesThePressFromTheContent)
{
    dragUp(5);
    // Five moves of 20 pixels scroll by the full 100; nothing is lost to recognising the drag.
    EXPECT_EQ(position(), 100);
    EXPECT_FALSE(press.isDown());
    EXPECT_EQ(driver.colorAt({50, 199}), 0xFF0000);
    EXPECT_EQ(driver.colorAt({50, 201}), 0xFFFFFF);

    // The finger rests before it lifts, so the release isn't a throw and the position stays.
    clock.advance(300);
    driver.release({50, 90});
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(position(), 100);
    EXPECT_EQ(clicks.take(), "");
}

TEST_F(ScrollerTest, LeavesAShakyTapAlone)
{
    driver.press({50, 100});
    // Seven pixels up and two across still count as a tap.
    driver.move({52, 93});
    EXPECT_TRUE(press.isDown());
    driver.release({52, 93});
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(clicks.take(), "click");
}

TEST_F(ScrollerTest, GlidesOnAfterAThrowUntilTheContentEnds)
{
    dragUp(5);
    driver.release({50, 90});
    EXPECT_TRUE(clock.runUntilIdle());
    // The throw carries on past the dragged 100 but comes to rest before the end, which is at 1000
    // - 200 = 800. The second throw would run past it and is held there.
    EXPECT_GT(position(), 300);
    EXPECT_LT(position(), 800);

    dragUp(5);
    driver.release({50, 90});
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(position(), 800);

    // A window of 300 leaves only 700 to scroll, so the position has to come back.
    scroller->setSize({100, 300});
    clock.advanceFrames();
    EXPECT_EQ(position(), 700);
}

TEST_F(ScrollerTest, ATapStopsTheGlideAndClicksNothing)
{
    dragUp(5);
    driver.release({50, 90});
    clock.advanceFrames(3);
    const double caught = position();
    // This press lands in the middle of the glide, so it stops the motion and must not reach the
    // content as a click.
    driver.click({50, 100});
    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(position(), caught);
    EXPECT_EQ(clicks.take(), "");
}

TEST_F(ScrollerTest, StaysPutWhileItsPolicyIsOff)
{
    scroller->setVerticalScrollPolicy(ScrollPolicy::Off);
    dragUp(5);
    EXPECT_EQ(position(), 0);
    // With scrolling off, the scroller must not take the press from the content either.
    EXPECT_TRUE(press.isDown());
}

} // namespace
} // namespace kestrin
