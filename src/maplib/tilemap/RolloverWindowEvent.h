#pragma once

#include "runtime/events/Event.h"

namespace kestrin::maplib {

/// What a rollover window tells its listeners.
class RolloverWindowEvent : public Event {
public:
    using Type = EventType<RolloverWindowEvent>;

    static constexpr Type OPENED{"opened"};
    static constexpr Type CLOSED{"closed"};

    explicit RolloverWindowEvent(Type type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }
};

} // namespace kestrin::maplib
