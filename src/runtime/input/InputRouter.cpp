/*
 * Feeds mouse and touch events to one pointer tracker and, once a second finger is down, to a
 * two-finger gesture. The number of counted fingers decides which: the second one cancels the
 * pointer's press, and the gesture runs until either finger lifts. The count is reset only when
 * the whole touch ends or is cancelled, so the finger left over from a gesture does not become the
 * pointer again.
 */
#include "runtime/input/InputRouter.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include <algorithm>

namespace kestrin {
namespace {

const QEventPoint* fingerOf(const QTouchEvent& event, int id)
{
    const auto found = std::ranges::find(event.points(), id, &QEventPoint::id);
    return found == event.points().end() ? nullptr : &*found;
}

bool isDown(const QEventPoint* finger)
{
    // A finger that the event does not list counts as lifted.
    return finger && finger->state() != QEventPoint::Released;
}

} // namespace

bool InputRouter::route(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a double click, so it has to count as a press;
    // the tracker finds double clicks itself.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        routeMouse(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        routeTouch(static_cast<QTouchEvent&>(event));
        return true;
    case QEvent::TouchCancel:
        cancel();
        return true;
    case QEvent::Leave:
        _pointer.leave();
        return false;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        cancel();
        return false;
    default:
        return false;
    }
}

void InputRouter::cancel()
{
    _fingers.clear();
    finishGesture(true);
    _pointer.cancel();
    // After the press has ended, so that its object gets `UP` before `OUT`.
    _pointer.leave();
}

void InputRouter::routeMouse(const QMouseEvent& event)
{
    // Some systems repeat a touch as mouse events.
    if (!_fingers.isEmpty()) {
        return;
    }
    if (event.type() == QEvent::MouseMove) {
        _pointer.move(event.position());
    } else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease) {
        _pointer.release(event.position());
    } else if (event.button() == Qt::LeftButton) {
        _pointer.press(event.position());
    }
}

void InputRouter::routeTouch(const QTouchEvent& event)
{
    for (const QEventPoint& finger : event.points()) {
        // A third finger is ignored, and so is one that already counts.
        if (finger.state() != QEventPoint::Pressed || _fingers.size() == 2 ||
            _fingers.contains(finger.id())) {
            continue;
        }
        _fingers << finger.id();
        if (_fingers.size() == 1) {
            _pointer.press(finger.position());
        } else if (const QEventPoint* first = fingerOf(event, _fingers.first())) {
            // The path is taken before `cancel`, whose listeners could remove the object under the
            // pointer.
            _gesture.emplace(_pointer.path(), QLineF(first->position(), finger.position()));
            _pointer.cancel();
        }
    }
    if (_fingers.size() == 1) {
        routeOneFinger(event);
    } else if (_gesture) {
        routeTwoFingers(event);
    }
    if (event.type() == QEvent::TouchEnd) {
        _fingers.clear();
        _pointer.leave();
    }
}

void InputRouter::routeOneFinger(const QTouchEvent& event)
{
    const QEventPoint* finger = fingerOf(event, _fingers.first());
    if (!isDown(finger)) {
        // If the event no longer lists the finger, it is released where it was last seen.
        _pointer.release(finger ? finger->position() : _pointer.position());
    } else if (finger->state() == QEventPoint::Updated) {
        // A finger that has just come down was already handled by `press`, so only an updated one
        // moves the pointer.
        _pointer.move(finger->position());
    }
}

void InputRouter::routeTwoFingers(const QTouchEvent& event)
{
    const QEventPoint* first = fingerOf(event, _fingers.first());
    const QEventPoint* second = fingerOf(event, _fingers.last());
    if (isDown(first) && isDown(second)) {
        _gesture->move({first->position(), second->position()});
    } else {
        finishGesture(false);
    }
}

void InputRouter::finishGesture(bool cancelled)
{
    // Emptied before the gesture reports its end, so that a listener that calls `cancel` does not
    // end it twice.
    if (auto gesture = std::exchange(_gesture, std::nullopt)) {
        gesture->finish(cancelled);
    }
}

} // namespace kestrin
