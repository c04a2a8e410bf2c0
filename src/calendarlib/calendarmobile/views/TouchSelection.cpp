/*
 * Follows a touch from press to release or click, and tells the grid when its selection changes
 * and when to report it. A press on empty grid stores its point and starts selecting at once,
 * after a delay or not at all, as the grid decides. A release reports only a selection that has
 * started; a short tap during the delay is left to the click that follows. The _reported flag
 * keeps that click from reporting the same gesture twice.
 */
#include "calendarlib/calendarmobile/views/TouchSelection.h"

#include "calendarlib/calendarmobile/utils/UIComponentUtils.h"
#include "runtime/components/Scroller.h"
#include "runtime/input/PointerEvent.h"

#include <cmath>

namespace kestrin::calendarlib {

namespace {

constexpr double START_DELAY = 250;
constexpr double MOVE_TOLERANCE = 8;

// The list begins with the parent, and its shared references keep the ancestors alive for as long
// as it exists.
DisplayList ancestorsOf(const DisplayObject& object)
{
    DisplayList ancestors;
    for (DisplayObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        ancestors << ancestor->sharedAs<DisplayObject>();
    }
    return ancestors;
}

} // namespace

// The order of the days does not matter: a drag from the 10th back to the 7th gives the start of
// the 7th to the start of the 11th.
DateRangeMobile wholeDays(LocalDateTime oneDay, LocalDateTime otherDay)
{
    return DateRangeMobile(std::min(oneDay, otherDay).startOfDay(), std::max(oneDay, otherDay).startOfDay(1));
}

TouchSelection::TouchSelection(DisplayContainer& surface, SelectableGrid& grid)
    : _surface(surface),
      _grid(grid),
      _delayedStart(
          this, START_DELAY, [this] { start(); }, 1)
{
    surface.addEventListener(PointerEvent::DOWN, this, &TouchSelection::press);
    surface.addEventListener(PointerEvent::MOVE, this, &TouchSelection::move);
    surface.addEventListener(PointerEvent::UP, this, &TouchSelection::release);
    surface.addEventListener(PointerEvent::CLICK, this, &TouchSelection::click);
    surface.addEventListener(Scroller::PRESS_TAKEN, this, &TouchSelection::reset);
}

QPointF TouchSelection::pointOf(const PointerEvent& event) const
{
    const DisplayObject* target = event.targetObject();
    const QPointF local = target ? target->globalToLocal(event.stagePoint) : QPointF();
    // The point goes through the target's coordinates where these can be related to the surface,
    // and otherwise straight from the stage.
    return UIComponentUtils::getCoordinatesRelativeToComponent(target, &_surface, local)
        .value_or(_surface.globalToLocal(event.stagePoint));
}

void TouchSelection::press(const PointerEvent& event)
{
    if (!_grid.isEmptyGrid(event.targetObject())) {
        return;
    }
    _pressPoint = pointOf(event);
    _movePoint.reset();
    _selecting = false;
    _reported = false;
    _grid.selectionChanged();

    const SelectionStart when = _grid.selectionStart();
    if (when == SelectionStart::AtOnce) {
        start();
    } else if (when == SelectionStart::Delayed) {
        _delayedStart.restart();
    }
}

void TouchSelection::start()
{
    _selecting = true;
    _grid.selectionChanged();
}

void TouchSelection::move(const PointerEvent& event)
{
    if (_selecting && _grid.extendsSelection(event.targetObject())) {
        _movePoint = pointOf(event);
        _grid.selectionChanged();
    } else if (_delayedStart.isRunning()) {
        // The delay runs only while there is a press point, because reset() clears the one and
        // stops the other.
        const QPointF moved = pointOf(event) - *_pressPoint;
        // Each axis is tested by itself: a move of 8 by 8 still waits, while 9 along one axis
        // cancels.
        if (std::max(std::abs(moved.x()), std::abs(moved.y())) > MOVE_TOLERANCE) {
            reset();
        }
    }
}

void TouchSelection::release(const PointerEvent& event)
{
    if (_selecting && !event.cancelled && _surface.contains(event.relatedObject.get())) {
        _reported = true;
        reportAndReset(event);
    } else {
        reset();
    }
}

void TouchSelection::click(const PointerEvent& event)
{
    if (_reported || !_grid.isEmptyGrid(event.targetObject()) || !_grid.selectsByClick(event)) {
        return;
    }
    _pressPoint = pointOf(event);
    // A grid that keeps the slot skips the reset, so the press point stays set and goes on marking
    // the selection.
    if (_grid.keepsClickedSlot()) {
        _grid.selectionChanged();
        _grid.reportSelection(event);
    } else {
        reportAndReset(event);
    }
}

void TouchSelection::reportAndReset(const PointerEvent& event)
{
    // A listener may let go of the whole calendar, which the reset still needs.
    const DisplayList ancestors = ancestorsOf(_surface);
    _grid.reportSelection(event);
    reset();
}

// Without a press point this does nothing, so a repeated reset does not notify the grid again. It
// leaves _reported alone, because the click after a release still has to read it; the next press
// on empty grid clears it.
void TouchSelection::reset()
{
    if (_pressPoint) {
        _pressPoint.reset();
        _movePoint.reset();
        _selecting = false;
        _delayedStart.stop();
        _grid.selectionChanged();
    }
}

} // namespace kestrin::calendarlib
