#pragma once

#include <memory>

namespace kestrin {

/// The base of everything that can be pointed at weakly and that can own listeners, timers and requests.
/// It may live on the stack, inside another object or in a `std::shared_ptr`.
class Trackable : public std::enable_shared_from_this<Trackable> {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    /// This object as the shared pointer that owns it. Null when none does, and so in a constructor.
    template <class T>
    std::shared_ptr<T> sharedAs()
    {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }

    /// Keeps a shared object alive for as long as the result is held; null for any other object.
    [[nodiscard]] std::shared_ptr<const Trackable> keepAlive() const { return weak_from_this().lock(); }

    /// Expires with this object.
    std::weak_ptr<const Trackable* const> lifeToken() const;

    /// True from the moment when the last owner of a shared object has let go of it.
    bool isBeingDestroyed() const;

private:
    mutable std::shared_ptr<const Trackable* const> _life;
};

/// A pointer to a `Trackable` that turns null when the object ends. Unlike `std::weak_ptr` it can be taken
/// while the object is still being constructed, and a header may hold one to a type that is only declared.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : _object(object)
    {
        if (object) {
            _life = object->lifeToken();
        }
    }
    template <class U>
    WeakRef(const std::shared_ptr<U>& object) : WeakRef(object.get())
    {
    }

    T* get() const
    {
        const auto life = _life.lock();
        return life && !(*life)->isBeingDestroyed() ? _object : nullptr;
    }

    /// The shared pointer that owns the object; null when it has ended or is not shared.
    std::shared_ptr<T> lock() const
    {
        const auto life = _life.lock();
        const auto owner = life ? (*life)->keepAlive() : nullptr;
        return owner ? std::shared_ptr<T>(owner, _object) : nullptr;
    }

    /// The address that it was made with, which stays after the object has ended.
    T* address() const { return _object; }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _object = nullptr;
    std::weak_ptr<const Trackable* const> _life;
};

/// What a listener, timer or request is tied to: it ends silently with its owner, and a shared owner stays
/// alive until the call into it has returned.
using Owner = WeakRef<const Trackable>;

/// Runs the action unless its owner has ended.
template <class Action>
void runFor(const Owner& owner, Action&& action)
{
    if (const Trackable* alive = owner.get()) {
        const auto held = alive->keepAlive();
        action();
    }
}

} // namespace kestrin
