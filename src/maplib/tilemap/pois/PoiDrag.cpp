/*
 * Turns pointer events on the stage into a drag of the POI's icon. A press registers the release
 * listener and, if dragging is allowed, the move listener; each move shifts the icon, and the
 * release decides what the drop means. Both listeners are registered under the POI, so one call
 * removes them together.
 */
#include "maplib/tilemap/pois/PoiDrag.h"

#include "maplib/tilemap/IDeclutter.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerEvent.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

/// A press that moves no further on either axis is a tap.
constexpr double TAP_TOLERANCE = 3;

QPointF truncated(QPointF point)
{
    return {std::trunc(point.x()), std::trunc(point.y())};
}

/// Whether a dropped icon stands aside instead of moving its POI.
bool isRuledByEngine(const TileMap& map)
{
    // A declutter engine decides alone when there is one; the leader-line engine counts only in
    // its absence.
    return map.declutter() ? map.declutter()->poisDraggable() : map.leaderLines() != nullptr;
}

} // namespace

void PoiDrag::press(const MapIcon& pressed, const PointerEvent& event, bool drags)
{
    // Ends an earlier press whose release never came, so that its listeners don't run beside the
    // new ones.
    stopListening();
    _wasDragged = false;
    _stage = pressed.stage();
    if (!_stage) {
        return;
    }
    _stage->addEventListener(PointerEvent::UP, &_poi, [this](PointerEvent& up) { release(up); });
    if (drags && _poi.draggable()) {
        begin(event);
    }
}

void PoiDrag::begin(const PointerEvent& event)
{
    _dragging = true;
    _start = _poi.icon()->position();
    // Keeps the icon from jumping to the pointer: grabbed at (110, 60) with the icon at (100, 50),
    // the offset is (10, 10), and a move to (125.5, 60) puts the icon at (115, 50).
    _grabOffset = pointerInLayer(event) - _start;
    _stage->addEventListener(PointerEvent::MOVE, &_poi, [this](const PointerEvent& moved) { move(moved); });

    _declutter.removeGlow();
    _declutter.removeLine();
    if (_windows.isRolloverShowable() && _poi.map()->declutter() && !engineKeepsRollover()) {
        _windows.hideRollover();
    }
}

void PoiDrag::move(const PointerEvent& event)
{
    if (!_poi.map()) {
        return;
    }
    _windows.hideInfo();
    _poi.icon()->moveTo(truncated(pointerInLayer(event) - _grabOffset));
    if (_poi.keepRolloverOnDrag()) {
        _windows.showRollover();
    } else {
        _windows.hideRollover();
    }
    _poi.dispatchEvent(PoiEvent(PoiEvent::DRAGGING));
}

void PoiDrag::release(PointerEvent& event)
{
    // Read before `stopListening` clears the flag.
    const bool wasDragging = _dragging;
    stopListening();
    if (!_poi.map()) {
        return;
    }
    if (wasDragging) {
        drop(*_poi.map());
        if (!event.cancelled && _windows.isRolloverShowable() && !engineKeepsRollover()) {
            _windows.showRollover();
        }
    }
    _poi.dispatchEvent(event);
}

void PoiDrag::drop(TileMap& map)
{
    const MapIcon& icon = *_poi.icon();
    // Points from the drop back to the start: from (100, 50) to (104, 50) it is (-4, 0), which
    // counts as a drag, while 3 would still be a tap.
    const QPointF wayBack = _start - icon.position();
    _wasDragged = std::abs(wayBack.x()) > TAP_TOLERANCE || std::abs(wayBack.y()) > TAP_TOLERANCE;

    if (isRuledByEngine(map)) {
        // Offsets add up over drags, so (-10, 0) followed by (-4, 0) gives (-14, 0).
        _poi.setDragOffset(_poi.dragOffset().value_or(QPointF()) + wayBack);
        _poi.setDeclutterStateFlag(true);
    } else if (_wasDragged && !_poi.snapback()) {
        // Works from the anchored point, not the icon's corner, and adds the map's own drag offset
        // before converting to coordinates.
        _poi.setLatLng(map.pixToLL(truncated(icon.position() - icon.anchorOffset() + map.dragOffset())));
    } else {
        _poi.draw();
        // A tap on a map with a declutter engine ends here, without a DRAG_END.
        if (!_wasDragged && map.declutter()) {
            return;
        }
    }
    _poi.dispatchEvent(PoiEvent(PoiEvent::DRAG_END));
}

void PoiDrag::stopListening()
{
    _dragging = false;
    if (Stage* stage = std::exchange(_stage, nullptr).get()) {
        stage->removeEventListeners(&_poi);
    }
}

bool PoiDrag::engineKeepsRollover() const
{
    const auto& engine = _poi.map()->declutter();
    return engine && engine->rolloverDrag() && _poi.keepRolloverOnDrag();
}

QPointF PoiDrag::pointerInLayer(const PointerEvent& event) const
{
    const DisplayContainer* layer = _poi.icon()->parent();
    return layer ? layer->globalToLocal(event.stagePoint) : event.stagePoint;
}

} // namespace kestrin::maplib
