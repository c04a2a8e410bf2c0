#pragma once

#include "runtime/events/EventDispatcher.h"

namespace kestrin::calendarlib {

/// How the calendar moves from one range to the previous or next one.
class TransitionConfig : public EventDispatcher {
public:
    static constexpr EventType<Event> TYPE_CHANGED{"transitionPreviousNextTypeChanged"};

    enum Type { NONE, FADE, MOVE };

    Type transitionPreviousNextType() const { return _type; }
    void setTransitionPreviousNextType(Type type)
    {
        _type = type;
        dispatchEvent(Event(TYPE_CHANGED));
    }

    /// In seconds.
    double transitionPreviousNextDuration = 0.5;
    bool useSmoothing = true;

private:
    Type _type = MOVE;
};

} // namespace kestrin::calendarlib
