#pragma once

#include "runtime/Trackable.h"

#include <QPointF>

#include <utility>

namespace kestrin {
class PointerEvent;
class Stage;
} // namespace kestrin

namespace kestrin::maplib {

class MapIcon;
class Poi;
class PoiDeclutter;
class PoiWindows;
class TileMap;

/// Follows one press on a POI's icon up to its release, which the POI relays, and drags the icon if the POI
/// allows it.
class PoiDrag {
public:
    PoiDrag(Poi& poi, PoiWindows& windows, PoiDeclutter& declutter)
        : _poi(poi), _windows(windows), _declutter(declutter)
    {
    }

    /// Without `drags` the POI only relays the release, as it does for an icon that acts for another POI.
    void press(const MapIcon& pressed, const PointerEvent& event, bool drags);
    bool isDragging() const { return _dragging; }
    /// Whether the last press moved too far for a tap; asking clears the mark.
    bool takeWasDragged() { return std::exchange(_wasDragged, false); }

private:
    void begin(const PointerEvent& event);
    void move(const PointerEvent& event);
    void release(PointerEvent& event);
    void drop(TileMap& map);
    void stopListening();
    bool engineKeepsRollover() const;
    QPointF pointerInLayer(const PointerEvent& event) const;

    Poi& _poi;
    PoiWindows& _windows;
    PoiDeclutter& _declutter;
    WeakRef<Stage> _stage;
    QPointF _grabOffset;
    QPointF _start;
    bool _dragging = false;
    bool _wasDragged = false;
};

} // namespace kestrin::maplib
