/*
 * Lets the pointer grab a leg line and reports the drag as events dispatched on the line. Rolling
 * over takes hold of the stage, a press starts the drag, moves report it and a release ends it;
 * letting go undoes what the roll-over set up. Moves and releases are heard on the stage, because
 * the pointer may be off the line during a drag.
 */
#include "maplib/services/directions/DragRibbon.h"

#include "maplib/services/directions/DragIndicator.h"
#include "maplib/tilemap/CursorManager.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::maplib {

namespace {

constexpr const char* HOVER_TEXT = "Click to Drag";

} // namespace

DragRibbon::DragRibbon(int legNumber, std::shared_ptr<RouteSettings> settings)
    : Ribbon(QString::number(legNumber), std::move(settings)),
      _legNumber(legNumber),
      _dragIndicator(std::make_shared<DragIndicator>())
{
    addEventListener(PointerEvent::ROLL_OVER, this, &DragRibbon::onRollOver);
    addEventListener(PointerEvent::ROLL_OUT, this, &DragRibbon::onRollOut);
    // The indicator is a child until it is pressed, so its press arrives here too.
    addEventListener(PointerEvent::DOWN, this, &DragRibbon::onPress);
    addEventListener(REMOVED_FROM_STAGE, this, &DragRibbon::letGo);
}

void DragRibbon::setDragIndicator(std::shared_ptr<DragIndicator> indicator)
{
    // The old indicator has to leave its parent before the pointer to it is replaced.
    letGo();
    _dragIndicator = std::move(indicator);
}

void DragRibbon::removeAllEventListeners()
{
    letGo();
    // A hold begins only with a roll-over, and a press without one is ignored, so removing this
    // one kind of listener is enough.
    removeEventListeners(PointerEvent::ROLL_OVER, this);
}

void DragRibbon::onRollOver(const PointerEvent& event)
{
    // Noted even when a hold exists: a pointer that returns to the line in mid-drag must keep the
    // hold after the release.
    _isHovered = true;
    if (_heldStage || !_dragIndicator || !tileMap() || !stage()) {
        return;
    }
    _heldStage = stage();
    _heldStage->addEventListener(PointerEvent::MOVE, this, &DragRibbon::onPointerMove);
    _heldStage->addEventListener(PointerEvent::UP, this, &DragRibbon::onRelease);

    tileMap()->setDraggable(false);
    tileMap()->cursorManager().setCursor(CursorManager::CURSOR_DEFAULT);
    addChild(_dragIndicator);
    followPointer();
    _dragIndicator->updateIndicator(event, HOVER_TEXT);
}

void DragRibbon::onRollOut()
{
    _isHovered = false;
    if (!_isDragging) {
        letGo();
    }
}

void DragRibbon::onPress()
{
    if (!_heldStage || !tileMap()) {
        return;
    }
    _isDragging = true;
    // From here the indicator belongs to the map, so `followPointer` places it in the map's
    // coordinates and no longer in the line's.
    tileMap()->addChild(_dragIndicator);
    followPointer();
    send(DragEvent::RIBBON_DRAG_START);
}

void DragRibbon::onPointerMove()
{
    followPointer();
    if (_isDragging) {
        send(DragEvent::RIBBON_DRAG_MOVE);
    }
}

void DragRibbon::onRelease()
{
    if (!_isDragging) {
        return;
    }
    _isDragging = false;
    _dragIndicator->removeFromParent();
    // The roll-out during the drag did not let go, so the release has to.
    if (!_isHovered) {
        letGo();
    }
    // Sent last, so listeners find the drag already over.
    send(DragEvent::RIBBON_DRAG_END);
}

void DragRibbon::followPointer()
{
    if (const DisplayContainer* holder = _dragIndicator->parent()) {
        _dragIndicator->setPosition(holder->pointerPosition());
    }
}

// Ends the hold and gives the map back its dragging and cursor. Without a hold it returns before
// it touches the indicator, which may then be null. A drag cut short here sends no
// `RIBBON_DRAG_END`.
void DragRibbon::letGo()
{
    if (!_heldStage) {
        return;
    }
    _heldStage->removeEventListener(PointerEvent::MOVE, this, &DragRibbon::onPointerMove);
    _heldStage->removeEventListener(PointerEvent::UP, this, &DragRibbon::onRelease);
    _heldStage = nullptr;
    _isDragging = false;
    _dragIndicator->removeFromParent();
    if (TileMap* map = tileMap()) {
        map->setDraggable(true);
        map->cursorManager().setCursor(CursorManager::CURSOR_GRAB);
    }
}

void DragRibbon::send(DragEvent::Type type)
{
    if (const TileMap* map = tileMap()) {
        DragEvent event(map->pixToLL(map->pointerPosition()), type);
        event.ribbon = this;
        dispatchEvent(event);
    }
}

} // namespace kestrin::maplib
