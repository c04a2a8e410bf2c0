#pragma once

#include "runtime/events/EventDispatcher.h"

#include <QStringList>

#include <utility>

namespace kestrin {

/// Records the type texts of events in the order of their arrival.
class EventLog : public Trackable {
public:
    EventLog() = default;
    template <class... Payload>
    explicit EventLog(EventDispatcher& source, EventType<Payload>... types)
    {
        watch(source, types...);
    }

    template <class... Payload>
    void watch(EventDispatcher& source, EventType<Payload>... types)
    {
        (source.addEventListener(types, this, &EventLog::record), ...);
    }

    /// The texts recorded since the last call, with a blank between them.
    QString take() { return std::exchange(_types, {}).join(' '); }

private:
    void record(const Event& event) { _types << event.type(); }

    QStringList _types;
};

} // namespace kestrin
