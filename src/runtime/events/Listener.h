#pragma once

#include "runtime/Trackable.h"
#include "runtime/events/Event.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <utility>

namespace kestrin {

/// The bytes of a pointer to a member function, by which a listener is recognised again.
using MethodId = std::array<char, sizeof(void (Trackable::*)())>;

/// One listener of a dispatcher, in a single block together with what it calls. Thousands of pins each hold
/// several, so it is kept small: a member function is called through its id and needs no storage of its own.
class Listener {
public:
    Listener(EventKey type, const Trackable* owner, std::optional<MethodId> method)
        : type(type), owner(owner), method(method)
    {
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() = default;

    /// Takes the owner too.
    virtual void call(Event& event, const Trackable* self) = 0;

    bool isLive() const { return !removed && owner; }
    /// The owner's address, which stays the key of the listener after the owner has ended.
    const Trackable* ownerKey() const { return owner.address(); }

    EventKey type;
    Owner owner;
    std::optional<MethodId> method;
    bool removed = false;

private:
    friend class ListenerRef;

    mutable std::atomic<std::uint32_t> _holders = 0;
};

/// A listener that calls `Call` with the event, the owner and the method id.
template <class Call>
class ListenerOf final : public Listener {
public:
    ListenerOf(EventKey type, const Trackable* owner, std::optional<MethodId> method, Call call)
        : Listener(type, owner, method), _call(std::move(call))
    {
    }

    void call(Event& event, const Trackable* self) override { _call(event, self, method); }

private:
    [[no_unique_address]] Call _call;
};

/// Shares a listener between its table and the dispatches that walk a snapshot of it.
class ListenerRef {
public:
    ListenerRef() = default;
    /// Takes a listener that nothing holds yet.
    explicit ListenerRef(Listener* listener) : _listener(listener) { hold(); }
    ListenerRef(const ListenerRef& other) : _listener(other._listener) { hold(); }
    ListenerRef(ListenerRef&& other) noexcept : _listener(std::exchange(other._listener, nullptr)) {}
    ListenerRef& operator=(ListenerRef other) noexcept
    {
        std::swap(_listener, other._listener);
        return *this;
    }
    ~ListenerRef()
    {
        if (_listener && _listener->_holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete _listener;
        }
    }

    Listener* get() const { return _listener; }
    Listener* operator->() const { return _listener; }
    Listener& operator*() const { return *_listener; }

private:
    void hold()
    {
        if (_listener) {
            _listener->_holders.fetch_add(1, std::memory_order_relaxed);
        }
    }

    Listener* _listener = nullptr;
};

} // namespace kestrin
