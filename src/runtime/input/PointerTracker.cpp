/*
 * Turns the positions of one pointer into events. Each position is floored to a whole pixel and
 * hit-tested, and a change of the hovered object sends its out and over events before the press,
 * move or release itself. A press keeps the path that it went along, and its release, swipe and
 * click follow that same path in this order.
 */
#include "runtime/input/PointerTracker.h"

#include "runtime/Log.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Stage.h"
#include "runtime/input/GestureEvent.h"
#include "runtime/time/Clock.h"

#include <QGuiApplication>

#include <algorithm>

namespace kestrin {
namespace {

constexpr double DOUBLE_CLICK_TIME = 450;
constexpr double DOUBLE_CLICK_DISTANCE = 30;
constexpr double TAP_SLOP = 12;
constexpr double SWIPE_TIME = 700;
constexpr double SWIPE_DISTANCE = 50;

bool isOn(const EventPath& path, const WeakRef<EventDispatcher>& step)
{
    return std::ranges::find(path, step.get(), &WeakRef<EventDispatcher>::get) != path.end();
}

/// The direction along one axis of a stroke that is long enough and runs mainly along it.
int swipeOffset(double along, double across)
{
    // A stroke of (60, 20) gives 1 along x and 0 along y. One of (60, 40) gives 0 for both, as 60
    // is less than twice 40. At most one axis can pass.
    if (std::abs(along) < SWIPE_DISTANCE || std::abs(along) < 2 * std::abs(across)) {
        return 0;
    }
    return along > 0 ? 1 : -1;
}

} // namespace

void PointerTracker::press(QPointF point)
{
    // A second press before the release is ignored, so that the first keeps its path and gets its
    // `UP`.
    if (_press) {
        return;
    }
    moveTo(point);
    // Reset before `DOWN` is sent, so that a listener of the press can already cancel the click.
    _clickCancelled = false;
    _press = Contact{path(), _hovered, _position, clockTime()};
    send(path(), makeEvent(PointerEvent::DOWN));
}

void PointerTracker::move(QPointF point)
{
    moveTo(point);
    send(path(), makeEvent(PointerEvent::MOVE));
}

void PointerTracker::release(QPointF point)
{
    moveTo(point);
    // Taken out before any listener of the release runs, so that a call of `cancel` from there
    // sends no second `UP`, and `UP` reports the button as no longer down.
    const auto press = std::exchange(_press, std::nullopt);
    if (!press) {
        return;
    }
    // Decided before `UP` is sent, as its listeners may change what is hovered. A press on the
    // bare stage has a null target and matches when nothing is hovered, hence the test that the
    // release is within the stage.
    const bool stayedOnTarget =
        press->target == hovered() && press->path.front() && QRectF(_stage.rect()).contains(_position);
    send(press->path, makeEvent(PointerEvent::UP, hovered()));
    reportSwipe(*press);
    // The flag is read only now, so that listeners of the release and the swipe can still set it.
    if (stayedOnTarget && !_clickCancelled) {
        reportClick(*press);
    } else {
        _lastTap.reset();
    }
}

void PointerTracker::cancel()
{
    _lastTap.reset();
    if (const auto press = std::exchange(_press, std::nullopt)) {
        PointerEvent event = makeEvent(PointerEvent::UP);
        event.cancelled = true;
        send(press->path, event);
    }
}

void PointerTracker::leave()
{
    hover(nullptr);
}

EventPath PointerTracker::path() const
{
    // An object that has left the stage gets no more events through the hover; they go to the
    // stage instead.
    return _hovered && _hovered->stage() ? _hovered->bubblePath() : _stage.bubblePath();
}

void PointerTracker::moveTo(QPointF point)
{
    _position = {std::floor(point.x()), std::floor(point.y())};
    // The middle of the pixel, so that a point on the edge between two objects belongs to just one.
    const QPointF probe = _position + QPointF(0.5, 0.5);
    hover(QRectF(_stage.rect()).contains(probe) ? pointerTargetAt(_stage.root(), probe) : nullptr);
}

void PointerTracker::hover(DisplayObject* object)
{
    // Nothing hovered with a path still kept means that the hovered object has gone; the rest of
    // its path must still hear that the pointer left.
    if (object == hovered() && (object || _hoverPath.empty())) {
        return;
    }
    // The new state is in place before the first event, and the loops use local copies, so a
    // listener that moves the pointer again does not disturb them.
    const WeakRef<DisplayObject> left = std::exchange(_hovered, object);
    const EventPath entered = object ? object->bubblePath() : EventPath();
    const EventPath former = std::exchange(_hoverPath, entered);

    send(former, makeEvent(PointerEvent::OUT, hovered()));
    for (const auto& step : former) {
        if (!isOn(entered, step)) {
            send({step}, makeEvent(PointerEvent::ROLL_OUT, hovered()));
        }
    }
    // The reverse of the bubbling order, so that ancestors are entered before what is inside them.
    // Going from one child to another of the same parent sends the parent neither roll event, as
    // it is on both paths.
    for (auto step = entered.rbegin(); step != entered.rend(); ++step) {
        if (!isOn(former, *step)) {
            send({*step}, makeEvent(PointerEvent::ROLL_OVER, left.get()));
        }
    }
    send(entered, makeEvent(PointerEvent::OVER, left.get()));
}

void PointerTracker::reportSwipe(const Contact& press)
{
    const QPointF stroke = _position - press.point;
    GestureEvent swipe(GestureEvent::SWIPE, press.point);
    swipe.offsetX = swipeOffset(stroke.x(), stroke.y());
    swipe.offsetY = swipeOffset(stroke.y(), stroke.x());
    if ((swipe.offsetX != 0 || swipe.offsetY != 0) && clockTime() - press.time <= SWIPE_TIME) {
        EventDispatcher::dispatchAlong(press.path, swipe);
    }
}

void PointerTracker::reportClick(const Contact& press)
{
    const double now = clockTime();
    const bool isTap = distanceBetween(press.point, _position) <= TAP_SLOP;
    const auto previous = std::exchange(_lastTap, std::nullopt);
    const DisplayObject* target = press.target.get();
    if (isTap && previous && target && target->doubleClickEnabled() && previous->target == target &&
        now - previous->time <= DOUBLE_CLICK_TIME &&
        distanceBetween(previous->point, _position) <= DOUBLE_CLICK_DISTANCE) {
        // Replaces the second `CLICK`. `_lastTap` stays empty, so a third quick tap counts as a
        // first one again.
        send(press.path, makeEvent(PointerEvent::DOUBLE_CLICK));
        return;
    }
    if (isTap) {
        // Kept without a path, since only target, point and time are compared. A click that
        // strayed beyond the slop is still sent but cannot begin a double click.
        _lastTap = Contact{{}, press.target, _position, now};
    }
    send(press.path, makeEvent(PointerEvent::CLICK));
}

PointerEvent PointerTracker::makeEvent(EventType<PointerEvent> type, DisplayObject* related) const
{
    PointerEvent event(type, _position);
    event.buttonDown = isPressed();
    event.modifiers = QGuiApplication::keyboardModifiers();
    event.relatedObject = related;
    return event;
}

void PointerTracker::send(const EventPath& path, PointerEvent event)
{
    // A listener that fails must not keep a later release from its object.
    runGuarded([&] { EventDispatcher::dispatchAlong(path, event); });
}

} // namespace kestrin
