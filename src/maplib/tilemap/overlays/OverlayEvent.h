#pragma once

#include "runtime/events/Event.h"

#include <memory>

namespace kestrin::maplib {

class ShapeOverlay;

/// What happens to an overlay.
class OverlayEvent : public Event {
public:
    /// A collection has just taken the overlay off its map view.
    static constexpr EventType<OverlayEvent> REMOVED{"overlayremoved"};

    OverlayEvent(std::shared_ptr<ShapeOverlay> overlay, EventType<OverlayEvent> type, bool bubbles = false,
                 bool cancelable = false)
        : Event(type, bubbles, cancelable), overlay(std::move(overlay))
    {
    }

    std::shared_ptr<ShapeOverlay> overlay;
};

} // namespace kestrin::maplib
