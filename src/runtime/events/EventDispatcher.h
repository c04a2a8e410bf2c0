#pragma once

#include "runtime/Trackable.h"
#include "runtime/events/Event.h"
#include "runtime/events/Listener.h"

#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace kestrin {

class ListenerTable;

/// An object that others observe. Each listener is tied to an owner and ends with it. A listener may add and
/// remove listeners or destroy the dispatcher: one added during a dispatch first hears the next event, one
/// removed is not called any more, and a shared dispatcher stays alive until the dispatch returns. An object
/// may also take part in some of its events itself, before its listeners hear them.
class EventDispatcher : public Trackable {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// The listener is a member function of the owner or any callable; it takes the event or nothing.
    /// Adding the same member function of the same owner again has no effect.
    template <class Payload, class Observer, class Listener>
    void addEventListener(EventType<Payload> type, Observer* owner, Listener listener)
    {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            // The method comes back from its id and the owner from the table, so the call captures nothing.
            const auto callMethod = [](Event& event, const Trackable* self, const MethodId& id) {
                auto method = std::bit_cast<Listener>(id);
                call(static_cast<Payload&>(event), method,
                     const_cast<Observer*>(static_cast<const Observer*>(self)));
            };
            add(ListenerRef(new ListenerOf<decltype(callMethod)>(
                type, owner, std::bit_cast<MethodId>(listener), callMethod)));
        } else {
            auto callAny = [listener = std::move(listener)](Event& event, const Trackable*,
                                                            const MethodId&) mutable {
                call(static_cast<Payload&>(event), listener);
            };
            add(ListenerRef(
                new ListenerOf<decltype(callAny)>(type, owner, std::nullopt, std::move(callAny))));
        }
    }

    template <class Method>
    void removeEventListener(EventKey type, const Trackable* owner, Method method)
    {
        remove(owner, type, std::bit_cast<MethodId>(method));
    }
    /// Removes all of an owner's listeners, or those of one type.
    void removeEventListeners(const Trackable* owner) { remove(owner, std::nullopt, std::nullopt); }
    void removeEventListeners(EventKey type, const Trackable* owner) { remove(owner, type, std::nullopt); }

    bool hasEventListener(EventKey type) const;

    /// Returns false when a listener prevented the default. An event that was dispatched before goes out as
    /// a copy with this object as its target.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    /// This object and then each one that its events bubble to.
    std::vector<WeakRef<EventDispatcher>> bubblePath();
    /// Dispatches a new event along a path that was taken earlier, skipping the objects that have ended.
    static bool dispatchAlong(const std::vector<WeakRef<EventDispatcher>>& path, Event& event);

protected:
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    /// Whether the object takes part itself in events of a type, through `handleEvent`.
    virtual bool handlesEvent(EventKey /*type*/) const { return false; }
    /// The object's own part in an event of a type that it handles: called where the event reaches it, before
    /// its listeners. An object earlier on the event's path that stops it keeps it from coming here, and
    /// `stopImmediatePropagation` here keeps it from the listeners.
    virtual void handleEvent(Event& /*event*/) {}
    /// Calls this object's listeners with a new event that names another object as its target.
    void dispatchOnBehalfOf(EventDispatcher& target, Event& event);

private:
    template <class Payload, class Listener, class... Observer>
    static void call(Payload& event, Listener& listener, Observer*... owner)
    {
        if constexpr (std::is_invocable_v<Listener&, Observer*..., Payload&>) {
            std::invoke(listener, owner..., event);
        } else {
            std::invoke(listener, owner...);
        }
    }

    void add(ListenerRef listener);
    void remove(const Trackable* owner, std::optional<EventKey> type, std::optional<MethodId> method);
    void notify(Event& event);

    std::unique_ptr<ListenerTable> _listeners;
};

} // namespace kestrin
