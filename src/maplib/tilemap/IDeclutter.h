#pragma once

#include "runtime/events/EventDispatcher.h"

namespace kestrin::maplib {

class TileMap;

/// A plug-in that rearranges crowded POIs, those of `TileMap::declutterPois`.
class IDeclutter : public EventDispatcher {
public:
    /// An engine dispatches this after each update. The map keeps it from later listeners.
    static constexpr EventType<Event> DECLUTTER_COMPLETE{"eventDeclutterComplete"};

    virtual TileMap* map() const = 0;
    virtual void setMap(TileMap* map) = 0;

    virtual void update() = 0;
    /// Undoes the arrangement; called before every update.
    virtual void remove() = 0;

    /// Whether the user may drag every POI's icon aside, leaving its position as it is.
    virtual bool poisDraggable() const = 0;
    /// Whether a rollover window may stay open during such a drag.
    virtual bool rolloverDrag() const = 0;
    virtual void setRolloverDrag(bool keep) = 0;
};

} // namespace kestrin::maplib
