#pragma once

#include "maplib/LatLng.h"
#include "runtime/events/Event.h"

namespace kestrin::maplib {

class DirectionsPoint;
class DragRibbon;

/// A step in the drag of a leg line, dispatched on the line.
class DragEvent : public Event {
public:
    using Type = EventType<DragEvent>;

    static constexpr Type RIBBON_DRAG_START{"ribbon_drag_start"};
    static constexpr Type RIBBON_DRAG_MOVE{"ribbon_drag_move"};
    static constexpr Type RIBBON_DRAG_END{"ribbon_drag_end"};

    DragEvent(const LatLng& latLng, Type type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), latLng(latLng)
    {
    }

    /// The position under the pointer.
    LatLng latLng;
    WeakRef<DragRibbon> ribbon;
    /// For senders that drag a point; a leg line leaves it empty.
    WeakRef<DirectionsPoint> poi;
};

} // namespace kestrin::maplib
