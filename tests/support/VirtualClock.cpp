/*
 * Keeps tasks sorted by due time and then by id, so that those due together run in the order they
 * were scheduled.
 */
#include "support/VirtualClock.h"

#include <algorithm>

namespace kestrin {

void VirtualClock::advance(double duration)
{
    const double end = _now + duration;
    while (!_tasks.empty() && _tasks.begin()->first.first <= end) {
        // Taken out before it runs, so that it may schedule more: within advance(100), a task at
        // 30 that schedules another 50 ahead has it run at 80.
        const auto task = _tasks.extract(_tasks.begin());
        _now = task.key().first;
        task.mapped()();
    }
    _now = end;
}

bool VirtualClock::runUntilIdle()
{
    const double limit = _now + 60'000;
    while (!isIdle() && _now < limit) {
        advance(_tasks.begin()->first.first - _now);
    }
    return isIdle();
}

Clock::TaskId VirtualClock::schedule(double delay, std::function<void()> task)
{
    _tasks.emplace(std::pair(_now + std::max(0.0, delay), ++_lastId), std::move(task));
    return _lastId;
}

void VirtualClock::cancel(TaskId task)
{
    std::erase_if(_tasks, [task](const auto& entry) { return entry.first.second == task; });
}

} // namespace kestrin
