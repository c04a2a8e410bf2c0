/*
 * Gives each scheduled task a Qt timer of its own and finds the task again by that timer's id when
 * it fires.
 */
#include "runtime/time/SystemClock.h"

#include "runtime/Log.h"
#include "runtime/Numbers.h"

#include <QDateTime>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace kestrin {

SystemClock::SystemClock()
{
    _sinceStart.start();
}

double SystemClock::now() const
{
    return double(_sinceStart.nsecsElapsed()) / 1e6;
}

qint64 SystemClock::wallTime() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

Clock::TaskId SystemClock::schedule(double delay, std::function<void()> task)
{
    // Rounded up, so that a task does not run before its time: a delay of 1.2 ms becomes 2, and a
    // negative one 0.
    const int qtTimer = startTimer(std::max(0, toInt(std::ceil(delay))), Qt::PreciseTimer);
    _tasks.emplace(++_lastId, Task{qtTimer, std::move(task)});
    return _lastId;
}

void SystemClock::cancel(TaskId task)
{
    if (const auto entry = _tasks.extract(task)) {
        killTimer(entry.mapped().qtTimer);
    }
}

void SystemClock::timerEvent(QTimerEvent* event)
{
    // A Qt timer repeats until it is killed, but a task runs once.
    killTimer(event->timerId());
    const auto due =
        std::ranges::find(_tasks, event->timerId(), [](const auto& entry) { return entry.second.qtTimer; });
    if (due != _tasks.end()) {
        // The task leaves the map before it runs, so it may itself schedule or cancel tasks.
        runGuarded(_tasks.extract(due).mapped().run);
    }
}

} // namespace kestrin
