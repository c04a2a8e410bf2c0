#pragma once

#include "runtime/Trackable.h"

#include <QPointF>

#include <functional>
#include <optional>

namespace kestrin {

class DisplayObject;
class PointerEvent;

/// Follows a press on a display object or anything inside it. The press lasts until the release, wherever
/// that happens, or until a scroller takes it or the object leaves the stage. Meant to be a member of the
/// object.
class PressTracker : private Trackable {
public:
    /// `onChange` is called when a press begins and ends. Without `counts`, every press does.
    PressTracker(DisplayObject& object, std::function<void()> onChange,
                 std::function<bool(const PointerEvent&)> counts = {});

    bool isDown() const { return _point.has_value(); }
    /// Where the press began, in the object's coordinates.
    const std::optional<QPointF>& point() const { return _point; }
    void cancel();

private:
    std::function<void()> _onChange;
    std::optional<QPointF> _point;
};

} // namespace kestrin
