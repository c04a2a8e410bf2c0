/*
 * Passes time readings and delayed calls on to the platform's clock; a call for the next frame is
 * simply one delayed by FRAME_INTERVAL.
 */
#include "runtime/time/Clock.h"

#include "runtime/platform/Platform.h"

namespace kestrin {

double clockTime()
{
    return platform().clock->now();
}

void callLater(const Trackable* owner, double delay, std::function<void()> action)
{
    platform().clock->schedule(delay,
                               [owner = Owner(owner), action = std::move(action)] { runFor(owner, action); });
}

void callNextFrame(const Trackable* owner, std::function<void()> action)
{
    callLater(owner, FRAME_INTERVAL, std::move(action));
}

} // namespace kestrin
