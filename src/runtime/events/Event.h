#pragma once

#include "runtime/Trackable.h"

#include <QString>

#include <memory>
#include <string_view>
#include <typeinfo>

namespace kestrin {

class EventDispatcher;

/// One type of event: its text and, as the template argument, the class of its payload.
template <class Payload>
struct EventType {
    std::string_view text;
};

/// An `EventType` with the payload class known only at run time. Equal texts of different classes differ.
struct EventKey {
    template <class Payload>
    EventKey(EventType<Payload> type) : text(type.text), payload(&typeid(Payload))
    {
    }
    EventKey(std::string_view text, const std::type_info* payload) : text(text), payload(payload) {}

    bool operator==(const EventKey& other) const { return text == other.text && *payload == *other.payload; }

    std::string_view text;
    const std::type_info* payload;
};

/// The base of all events, and the class of those without a payload. A derived class declares its types as
/// `static constexpr EventType<Derived> NAME{"text"}` and passes one of them to the constructor.
class Event {
public:
    explicit Event(EventType<Event> type, bool bubbles = false, bool cancelable = false)
        : _key(type), _copy(&copyOf<Event>), _bubbles(bubbles), _cancelable(cancelable)
    {
    }
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    /// The text of the event's type.
    QString type() const { return QString::fromUtf8(_key.text.data(), qsizetype(_key.text.size())); }
    bool is(EventKey type) const { return _key == type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// The object that the event was dispatched on; null once that has ended.
    EventDispatcher* target() const { return _target.get(); }
    /// The object whose listeners are being called: the target or, while bubbling, one of its ancestors.
    EventDispatcher* currentTarget() const { return _currentTarget.get(); }

    void preventDefault() { _defaultPrevented = _cancelable; }
    /// The remaining listeners of the current target are still called; its ancestors' are not.
    void stopPropagation() { _stopped = true; }
    /// No further listener is called at all.
    void stopImmediatePropagation() { _stopped = _stoppedImmediately = true; }

protected:
    template <class Payload>
    explicit Event(EventType<Payload> type, bool bubbles = false, bool cancelable = false)
        : _key(type), _copy(&copyOf<Payload>), _bubbles(bubbles), _cancelable(cancelable)
    {
    }

private:
    friend class EventDispatcher;

    template <class Payload>
    static std::unique_ptr<Event> copyOf(const Event& event)
    {
        return std::make_unique<Payload>(dynamic_cast<const Payload&>(event));
    }

    EventKey _key;
    std::unique_ptr<Event> (*_copy)(const Event&);
    WeakRef<EventDispatcher> _target;
    WeakRef<EventDispatcher> _currentTarget;
    bool _bubbles;
    bool _cancelable;
    bool _dispatched = false;
    bool _defaultPrevented = false;
    bool _stopped = false;
    bool _stoppedImmediately = false;
};

} // namespace kestrin
