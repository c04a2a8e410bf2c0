#include "runtime/time/Timer.h"

#include "runtime/platform/Platform.h"

#include <algorithm>

namespace kestrin {
namespace {

constexpr double SHORTEST_PERIOD = 1;

} // namespace

Timer::Timer(const Trackable* owner, double delay, std::function<void()> onTick, int repeatCount)
    : _owner(owner), _delay(delay), _onTick(std::move(onTick)), _repeatCount(repeatCount)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    if (isRunning()) {
        return;
    }
    if (hasRunOut()) {
        _currentCount = 0;
    }
    _clock = platform().clock;
    scheduleTickAfter(clockTime());
}

void Timer::stop()
{
    if (const auto clock = _clock.lock(); clock && _task) {
        clock->cancel(*_task);
    }
    _task.reset();
}

void Timer::restart()
{
    stop();
    _currentCount = 0;
    start();
}

bool Timer::hasRunOut() const
{
    return _repeatCount != FOREVER && _currentCount >= _repeatCount;
}

void Timer::scheduleTickAfter(double periodStart)
{
    // Periods follow each other without drift, but ticks that were missed are not made up for.
    const auto clock = _clock.lock();
    const double now = clock->now();
    const double due = std::max(periodStart + std::max(SHORTEST_PERIOD, _delay), now + SHORTEST_PERIOD);
    _task = clock->schedule(due - now, [this, due] { tick(due); });
}

void Timer::tick(double due)
{
    _task.reset();
    ++_currentCount;
    if (_owner && !hasRunOut()) {
        scheduleTickAfter(due);
    }
    // The tick may destroy this timer, so it runs from a copy.
    runFor(_owner, std::function(_onTick));
}

} // namespace kestrin
