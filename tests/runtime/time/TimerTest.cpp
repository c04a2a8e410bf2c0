/*
 * Checks timers, frame callbacks and tweens on a clock the test moves by hand, and the system
 * clock in real time. Callbacks that must not run report a failure themselves.
 */
#include "runtime/time/Timer.h"

#include "runtime/time/SystemClock.h"
#include "runtime/time/Tween.h"
#include "support/RuntimeTest.h"

#include <QTest>

namespace kestrin {
namespace {

using testing::ElementsAre;
using Timers = RuntimeTest;

TEST_F(Timers, ACountedTimerTicksOnItsPeriodAndCanRunAgain)
{
    std::vector<double> ticks;
    Timer timer(
        this, 33, [&] { ticks.push_back(clockTime()); }, 2);
    timer.start();
    clock.advance(100);
    EXPECT_FALSE(timer.isRunning());
    timer.start();
    clock.advance(100);
    // Ticks count from each start, the second one being at 100. The limit of 2 keeps out a tick at
    // 99.
    EXPECT_THAT(ticks, ElementsAre(33, 66, 133, 166));
}

TEST_F(Timers, EndWithTheirOwnerOrInTheirOwnTick)
{
    auto owner = std::make_unique<Trackable>();
    Timer orphan(owner.get(), 10, [] { ADD_FAILURE(); });
    orphan.start();
    callNextFrame(owner.get(), [] { ADD_FAILURE(); });
    owner.reset();

    std::unique_ptr<Timer> once;
    // The callback destroys the timer that is calling it, which the timer has to survive.
    once = std::make_unique<Timer>(this, 10, [&] { once.reset(); });
    once->start();

    EXPECT_TRUE(clock.runUntilIdle());
    EXPECT_FALSE(once);
}

TEST_F(Timers, ATweenEndsExactlyAtOne)
{
    std::vector<double> steps;
    Tween tween(this);
    tween.start(
        40, QEasingCurve::Linear, [&](double progress) { steps.push_back(progress); },
        [&] { steps.push_back(-1); });
    EXPECT_TRUE(clock.runUntilIdle());
    // Frames come 16 ms apart: 16/40, 32/40, then 48/40 held at 1, followed by the call for the
    // end.
    EXPECT_THAT(steps, ElementsAre(0.4, 0.8, 1, -1));
}

TEST_F(Timers, TheSystemClockSurvivesAFailingTaskAndSkipsACancelledOne)
{
    SystemClock system;
    bool done = false;
    system.schedule(0, [] { throw std::runtime_error("broken"); });
    system.cancel(system.schedule(1, [] { ADD_FAILURE(); }));
    // Due after the other two, so once it has run, a cancelled task that was still alive would
    // have shown itself.
    system.schedule(5, [&] { done = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
    EXPECT_EQ(logLines, QStringList{"Error: broken"});
}

} // namespace
} // namespace kestrin
