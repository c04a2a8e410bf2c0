/*
 * Keeps the list of added controls in step with the map's children, and places each control in its
 * corner. Adding also listens for the pointer, so that the map's cursor gives way to the default
 * one over a control and returns when the pointer leaves it for the map.
 */
#include "maplib/tilemap/controls/MapControls.h"

#include "maplib/tilemap/CursorManager.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/controls/Control.h"
#include "maplib/tilemap/controls/DefaultControlSet.h"
#include "runtime/input/PointerEvent.h"

#include <algorithm>

namespace kestrin::maplib {

void MapControls::add(std::shared_ptr<Control> control, std::optional<MapCornerPlacement> placement)
{
    if (!control || std::ranges::find(_controls, control) != _controls.end()) {
        return;
    }
    control->initialize(_map);
    _controls.push_back(control);
    // Without a new placement the control keeps its own, which is how controls from the default
    // set and controls added again find their corner.
    if (placement) {
        control->setPlacement(placement);
    }
    control->addEventListener(PointerEvent::ROLL_OVER, this, &MapControls::onControlOver);
    control->addEventListener(PointerEvent::ROLL_OUT, this, &MapControls::onControlOut);
    // Detaching has to come before the index is looked up: if the control is already a child of
    // this map, removing it can shift the cursor layer's index.
    control->removeFromParent();
    _map.addChildAt(control, _map.childIndex(_map.cursorManager()));
    control->placeIn(_map);
}

void MapControls::addDefaultSet(const DefaultControlSet& set)
{
    if (_map.isMobile()) {
        return;
    }
    for (const auto& control : set.controls) {
        add(control);
    }
}

// The pointer is taken by value on purpose: removeAll() passes an element of the list, and a
// reference to it would not survive the erase.
void MapControls::remove(std::shared_ptr<Control> control)
{
    if (std::erase(_controls, control) > 0) {
        _map.removeChild(*control);
    }
}

void MapControls::removeAll()
{
    while (!_controls.empty()) {
        remove(_controls.front());
    }
}

void MapControls::refreshLayout()
{
    for (const auto& control : _controls) {
        control->placeIn(_map);
    }
}

void MapControls::onControlOver()
{
    _map.defaultCursor();
}

void MapControls::onControlOut()
{
    const QPointF pointer = _map.pointerPosition();
    // The pointer also leaves a control when it leaves the map altogether. Then the cursor is not
    // reset; positions exactly on the edge count as outside.
    if (pointer.x() > 0 && pointer.x() < _map.width() && pointer.y() > 0 && pointer.y() < _map.height()) {
        _map.resetCursor();
    }
}

} // namespace kestrin::maplib
