/*
 * Delivers events to listeners along a path of weak references. dispatchEvent fixes the path,
 * dispatchAlong walks it from the target upwards, and notify runs an object's own handler and then
 * its listeners. Listeners may change the table, the tree or object lifetimes meanwhile, so each
 * stage works on references or snapshots taken beforehand.
 */
#include "runtime/events/EventDispatcher.h"

#include "runtime/events/ListenerTable.h"

#include <algorithm>

namespace kestrin {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

bool EventDispatcher::hasEventListener(EventKey type) const
{
    return _listeners && _listeners->anyOfType(type, &Listener::isLive);
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // Skips building a path when nobody here would hear the event. A bubbling event cannot take
    // this shortcut, since an ancestor may listen.
    if (!event._bubbles && !handlesEvent(event._key) && (!_listeners || !_listeners->holdsType(event._key))) {
        return true;
    }
    const auto path = event._bubbles ? bubblePath() : std::vector<WeakRef<EventDispatcher>>{this};
    if (!event._dispatched) {
        return dispatchAlong(path, event);
    }
    // The earlier dispatch may still be running, so its target and flags stay untouched; the
    // result reflects only the copy.
    const auto copy = event._copy(event);
    copy->_defaultPrevented = false;
    copy->_stopped = false;
    copy->_stoppedImmediately = false;
    return dispatchAlong(path, *copy);
}

std::vector<WeakRef<EventDispatcher>> EventDispatcher::bubblePath()
{
    std::vector<WeakRef<EventDispatcher>> path;
    for (EventDispatcher* step = this; step; step = step->bubbleParent()) {
        path.emplace_back(step);
    }
    return path;
}

bool EventDispatcher::dispatchAlong(const std::vector<WeakRef<EventDispatcher>>& path, Event& event)
{
    if (path.empty()) {
        return true;
    }
    // Keeps a shared target alive for the whole walk, so ancestors can still read it.
    const auto heldTarget = path.front().lock();
    event._dispatched = true;
    event._target = path.front();
    for (const auto& step : path) {
        // With a path of child, parent and root, a stop in the parent leaves root uncalled.
        if (EventDispatcher* dispatcher = step.get(); dispatcher && !event._stopped) {
            event._currentTarget = step;
            dispatcher->notify(event);
        }
    }
    return !event._defaultPrevented;
}

void EventDispatcher::dispatchOnBehalfOf(EventDispatcher& target, Event& event)
{
    // Marked as dispatched so that a listener passing the event to dispatchEvent sends a copy.
    event._dispatched = true;
    event._target = &target;
    event._currentTarget = this;
    notify(event);
}

void EventDispatcher::add(ListenerRef listener)
{
    if (!_listeners) {
        _listeners = std::make_unique<ListenerTable>();
    }
    _listeners->add(std::move(listener));
}

void EventDispatcher::remove(const Trackable* owner, std::optional<EventKey> type,
                             std::optional<MethodId> method)
{
    if (_listeners) {
        _listeners->remove(owner, type, method);
    }
}

void EventDispatcher::notify(Event& event)
{
    const auto held = keepAlive();
    if (handlesEvent(event._key)) {
        handleEvent(event);
    }
    // A dispatcher that is not shared cannot be held, so its own part may have destroyed it.
    if (!event._currentTarget || !_listeners) {
        return;
    }
    // A copy, so listeners added during the loop wait for the next event and removals cannot
    // disturb the iteration.
    const ListenerTable::Listeners snapshot = _listeners->ofType(event._key);
    for (const auto& listener : snapshot) {
        // A dispatcher that is not shared cannot be held, so a listener may have destroyed it.
        if (!listener->isRemoved() && event._currentTarget && !event._stoppedImmediately) {
            if (const Trackable* owner = listener->owner.get()) {
                // Keeps a shared owner alive if its own callback drops the last other reference.
                const auto heldOwner = owner->keepAlive();
                listener->call(event, owner);
            }
        }
    }
}

} // namespace kestrin
