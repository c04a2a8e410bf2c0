/*
 * Counts time from its own construction and keeps the waiting tasks in a map, which they leave
 * when they run or are cancelled.
 */
#pragma once

#include "runtime/time/Clock.h"

#include <QElapsedTimer>
#include <QObject>

#include <map>

namespace kestrin {

/// Real time, with tasks run by Qt's event loop.
class SystemClock : public Clock, private QObject {
public:
    SystemClock();

    double now() const override;
    qint64 wallTime() const override;
    TaskId schedule(double delay, std::function<void()> task) override;
    void cancel(TaskId task) override;

private:
    struct Task {
        // Qt's id for the timer, which is not the TaskId that callers hold.
        int qtTimer;
        std::function<void()> run;
    };

    void timerEvent(QTimerEvent* event) override;

    QElapsedTimer _sinceStart;
    TaskId _lastId = 0;
    std::map<TaskId, Task> _tasks;
};

} // namespace kestrin
