#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/input/PointerEvent.h"

#include <optional>
#include <vector>

namespace kestrin {

class Stage;

using EventPath = std::vector<WeakRef<EventDispatcher>>;

/// Turns the doings of the mouse or the first finger into pointer events and swipes.
class PointerTracker {
public:
    explicit PointerTracker(Stage& stage) : _stage(stage) {}

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    /// Ends the press, if there is one, without a click.
    void cancel();
    /// The pointer is no longer over the stage.
    void leave();

    void cancelClick() { _clickCancelled = true; }
    bool isPressed() const { return _press.has_value(); }
    QPointF position() const { return _position; }
    DisplayObject* hovered() const { return _hovered.get(); }
    /// Where an event goes that happens at the pointer now.
    EventPath path() const;

private:
    /// A press, or a click that could become a double click.
    struct Contact {
        EventPath path;
        WeakRef<DisplayObject> target;
        QPointF point;
        double time = 0;
    };

    void moveTo(QPointF point);
    void hover(DisplayObject* object);
    void reportSwipe(const Contact& press);
    void reportClick(const Contact& press);
    PointerEvent makeEvent(EventType<PointerEvent> type, DisplayObject* related = nullptr) const;
    static void send(const EventPath& path, PointerEvent event);

    Stage& _stage;
    QPointF _position;
    WeakRef<DisplayObject> _hovered;
    EventPath _hoverPath;
    std::optional<Contact> _press;
    std::optional<Contact> _lastTap;
    bool _clickCancelled = false;
};

} // namespace kestrin
