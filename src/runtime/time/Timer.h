#pragma once

#include "runtime/Trackable.h"
#include "runtime/time/Clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace kestrin {

/// A repeating or counted timer, meant to be a member of its owner. A tick may stop, restart or destroy it.
class Timer {
public:
    static constexpr int FOREVER = 0;

    /// Made stopped. After `repeatCount` ticks it stops by itself, just before the last one is delivered.
    Timer(const Trackable* owner, double delay, std::function<void()> onTick, int repeatCount = FOREVER);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Does nothing while the timer runs. A counted timer that has run out counts from 0 again.
    void start();
    void stop();
    /// Starts a fresh period and a fresh count.
    void restart();
    bool isRunning() const { return _task.has_value(); }

    /// The ticks so far, the one being delivered included.
    int currentCount() const { return _currentCount; }
    double delay() const { return _delay; }
    /// Takes effect from the next period.
    void setDelay(double delay) { _delay = delay; }

private:
    bool hasRunOut() const;
    void scheduleTickAfter(double periodStart);
    void tick(double due);

    Owner _owner;
    double _delay;
    std::function<void()> _onTick;
    int _repeatCount;
    int _currentCount = 0;
    std::weak_ptr<Clock> _clock;
    std::optional<Clock::TaskId> _task;
};

} // namespace kestrin
