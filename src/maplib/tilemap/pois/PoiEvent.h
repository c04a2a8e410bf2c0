#pragma once

#include "runtime/events/Event.h"

namespace kestrin::maplib {

class Poi;

/// What happens to a POI. It is always dispatched on the POI itself.
class PoiEvent : public Event {
public:
    using Type = EventType<PoiEvent>;

    static constexpr Type INFOWINDOW_OPEN{"infowindowopen"};
    static constexpr Type INFOWINDOW_CLOSE{"infowindowclose"};
    static constexpr Type ROLLOVER_OPEN{"rolloveropen"};
    static constexpr Type ROLLOVER_CLOSE{"rolloverclose"};
    /// A collection took the POI off its map.
    static constexpr Type REMOVED{"removed"};
    static constexpr Type DRAG_END{"dragend"};
    static constexpr Type DRAGGING{"dragging"};
    /// The library itself never dispatches this one.
    static constexpr Type DRAG_START{"dragstart"};

    explicit PoiEvent(Type type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }

    /// The event's target; null when that is no POI.
    Poi* poi() const;
};

} // namespace kestrin::maplib
