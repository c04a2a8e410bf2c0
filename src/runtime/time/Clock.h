#pragma once

#include "runtime/Trackable.h"

#include <QtGlobal>

#include <functional>

namespace kestrin {

/// The one source of time. All durations are milliseconds.
class Clock {
public:
    using TaskId = quint64;

    virtual ~Clock() = default;

    /// Time since an arbitrary start; it never goes back.
    virtual double now() const = 0;
    /// The device's date and time, counted from 1 January 1970 00:00 universal time.
    virtual qint64 wallTime() const = 0;
    virtual TaskId schedule(double delay, std::function<void()> task) = 0;
    virtual void cancel(TaskId task) = 0;
};

constexpr double FRAME_INTERVAL = 16;

/// The reading of the platform's monotonic clock.
double clockTime();

/// One-off calls that cannot be taken back, except by the end of their owner. `Timer` can be stopped.
void callLater(const Trackable* owner, double delay, std::function<void()> action);
void callNextFrame(const Trackable* owner, std::function<void()> action);

} // namespace kestrin
