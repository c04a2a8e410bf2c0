#pragma once

#include "runtime/time/Timer.h"

#include <QEasingCurve>

#include <functional>

namespace kestrin {

/// Runs one animation at a time, a step each frame. Meant to be a member of its owner.
class Tween : public Trackable {
public:
    explicit Tween(const Trackable* owner);

    /// Replaces a running animation. `onStep` is given the eased progress, and exactly 1 at the last step.
    void start(double duration, const QEasingCurve& easing, std::function<void(double)> onStep,
               std::function<void()> onDone = {});
    /// Stops where it is, without `onDone`.
    void stop() { _timer.stop(); }
    bool isRunning() const { return _timer.isRunning(); }

private:
    void step();

    Timer _timer;
    double _start = 0;
    double _duration = 0;
    QEasingCurve _easing;
    std::function<void(double)> _onStep;
    std::function<void()> _onDone;
};

} // namespace kestrin
