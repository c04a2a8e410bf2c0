#pragma once

#include "runtime/Trackable.h"
#include "runtime/events/Event.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace kestrin {

/// The bytes of a pointer to a member function, by which a listener is recognised again.
using MethodId = std::array<char, sizeof(void (Trackable::*)())>;

/// One listener of a dispatcher, in a single block together with what it calls. Thousands of pins each hold
/// several, so it is kept small: a member function is called through its id and needs no storage of its own.
class Listener {
public:
    Listener(EventKey type, const Trackable* owner, std::optional<MethodId> method)
        : owner(owner),
          _text(type.text.data()),
          _payload(type.payload),
          _method(method.value_or(MethodId())),
          _textLength(lengthOf(type.text)),
          _hasMethod(method.has_value())
    {
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() = default;

    /// Takes the owner too.
    virtual void call(Event& event, const Trackable* self) = 0;

    EventKey type() const { return {std::string_view(_text, _textLength), _payload}; }
    std::optional<MethodId> method() const { return _hasMethod ? std::optional(_method) : std::nullopt; }
    bool isRemoved() const { return _removed; }
    void remove() { _removed = true; }
    bool isLive() const { return !_removed && owner; }
    /// The owner's address, which stays the key of the listener after the owner has ended.
    const Trackable* ownerKey() const { return owner.address(); }

    Owner owner;

protected:
    const MethodId& methodId() const { return _method; }

private:
    friend class ListenerRef;

    static std::uint32_t lengthOf(std::string_view text)
    {
        if (text.size() >= MAX_TEXT) {
            throw std::length_error("An event type's text is too long");
        }
        return std::uint32_t(text.size());
    }

    static constexpr size_t MAX_TEXT = size_t(1) << 30;

    // The type is held in parts, so that it packs with the flags and the count.
    const char* _text;
    const std::type_info* _payload;
    MethodId _method;
    mutable std::atomic<std::uint32_t> _holders = 0;
    std::uint32_t _textLength : 30;
    std::uint32_t _hasMethod : 1;
    std::uint32_t _removed : 1 = 0;
};

/// A listener that calls `Call` with the event, the owner and the method id, which is empty for a callable.
template <class Call>
class ListenerOf final : public Listener {
public:
    ListenerOf(EventKey type, const Trackable* owner, std::optional<MethodId> method, Call call)
        : Listener(type, owner, method), _call(std::move(call))
    {
    }

    void call(Event& event, const Trackable* self) override { _call(event, self, methodId()); }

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
