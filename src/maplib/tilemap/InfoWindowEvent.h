#pragma once

#include "runtime/events/Event.h"

namespace kestrin::maplib {

/// What an info window tells its listeners.
class InfoWindowEvent : public Event {
public:
    using Type = EventType<InfoWindowEvent>;

    static constexpr Type OPENED{"opened"};
    static constexpr Type CLOSED{"closed"};
    /// The close button was clicked. Unlike the other two this cannot be switched off.
    static constexpr Type CLICKED_CLOSED{"clickedclosed"};

    explicit InfoWindowEvent(Type type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }
};

} // namespace kestrin::maplib
