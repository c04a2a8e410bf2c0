#pragma once

#include "runtime/events/Event.h"

namespace kestrin::maplib {

/// What a tile layer announces beside the load reports of `TileMapEvent`.
class TileLayerEvent : public Event {
public:
    /// The layer is about to place all its tiles anew.
    static constexpr EventType<TileLayerEvent> REBUILD_TILES{"rebuildTiles"};

    explicit TileLayerEvent(EventType<TileLayerEvent> type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }
};

} // namespace kestrin::maplib
