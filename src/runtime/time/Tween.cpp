/*
 * Works out the progress from the clock at each tick and not from a count of ticks, so a late tick
 * skips ahead instead of slowing the animation.
 */
#include "runtime/time/Tween.h"

namespace kestrin {

Tween::Tween(const Trackable* owner) : _timer(owner, FRAME_INTERVAL, [this] { step(); }) {}

void Tween::start(double duration, const QEasingCurve& easing, std::function<void(double)> onStep,
                  std::function<void()> onDone)
{
    _start = clockTime();
    _duration = duration;
    _easing = easing;
    _onStep = std::move(onStep);
    _onDone = std::move(onDone);
    _timer.restart();
}

void Tween::step()
{
    // Either callback may start another animation or destroy this object.
    const auto onStep = _onStep;
    const double elapsed = clockTime() - _start;
    // A duration of 0 goes straight to the last step, so it is never divided by.
    if (elapsed < _duration) {
        onStep(_easing.valueForProgress(elapsed / _duration));
        return;
    }
    _timer.stop();
    // Taken out before the last step, as that step may start an animation with an `onDone` of its
    // own.
    const auto onDone = std::exchange(_onDone, {});
    const Owner self(this);
    onStep(1);
    if (self && onDone) {
        onDone();
    }
}

} // namespace kestrin
