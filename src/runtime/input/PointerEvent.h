#pragma once

#include "runtime/events/Event.h"

#include <QPointF>

namespace kestrin {

class DisplayObject;

/// An event of the mouse or of the first finger, sent to the topmost object that takes pointer events.
class PointerEvent : public Event {
public:
    static constexpr EventType<PointerEvent> DOWN{"mouseDown"};
    static constexpr EventType<PointerEvent> MOVE{"mouseMove"};
    /// Always goes to the object that took the press, and to the ancestors that it had then, wherever the
    /// pointer is now. `DisplayObject::hitTestPoint` tells whether it is still on an object.
    static constexpr EventType<PointerEvent> UP{"mouseUp"};
    /// Follows a release on the very object that took the press, however far the pointer went in between.
    static constexpr EventType<PointerEvent> CLICK{"click"};
    static constexpr EventType<PointerEvent> DOUBLE_CLICK{"doubleClick"};
    /// The pointer came to or left the target. A finger comes before its press and leaves after its click.
    static constexpr EventType<PointerEvent> OVER{"mouseOver"};
    static constexpr EventType<PointerEvent> OUT{"mouseOut"};
    /// The pointer came to or left the target together with all inside it. Only these two do not bubble.
    static constexpr EventType<PointerEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<PointerEvent> ROLL_OUT{"rollOut"};

    explicit PointerEvent(EventType<PointerEvent> type, QPointF stagePoint = {})
        : Event(type, type.text != ROLL_OVER.text && type.text != ROLL_OUT.text), stagePoint(stagePoint)
    {
    }

    /// The target as a display object; null when the event went to the bare stage.
    DisplayObject* targetObject() const;

    /// In whole pixels.
    QPointF stagePoint;
    bool buttonDown = false;
    Qt::KeyboardModifiers modifiers;
    /// On `UP`: the press was not released but taken away, by a second finger or by the system.
    bool cancelled = false;
    /// On `UP`, the object under the pointer; on over and out, the one that it came from or went to.
    WeakRef<DisplayObject> relatedObject;

protected:
    template <class Payload>
    PointerEvent(EventType<Payload> type, bool bubbles, bool cancelable) : Event(type, bubbles, cancelable)
    {
    }
};

} // namespace kestrin
