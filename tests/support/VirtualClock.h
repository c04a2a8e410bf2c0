#pragma once

#include "runtime/time/Clock.h"

#include <map>

namespace kestrin {

/// A clock that moves only when told to.
class VirtualClock : public Clock {
public:
    /// Runs the tasks that fall due on the way, in order, each at its own time.
    void advance(double duration);
    void advanceFrames(int count = 1) { advance(count * FRAME_INTERVAL); }
    /// Runs tasks until none is left. Returns false when some still are after a minute of this clock.
    bool runUntilIdle();
    bool isIdle() const { return _tasks.empty(); }
    void setWallTime(qint64 time) { _wallTimeAtStart = time - qint64(_now); }

    double now() const override { return _now; }
    qint64 wallTime() const override { return _wallTimeAtStart + qint64(_now); }
    TaskId schedule(double delay, std::function<void()> task) override;
    void cancel(TaskId task) override;

private:
    double _now = 0;
    qint64 _wallTimeAtStart = 1'789'560'000'000; // Wednesday 16 September 2026, 12:00 universal time
    TaskId _lastId = 0;
    std::map<std::pair<double, TaskId>, std::function<void()>> _tasks;
};

} // namespace kestrin
