#include "runtime/Trackable.h"

namespace kestrin {

std::weak_ptr<const Trackable* const> Trackable::lifeToken() const
{
    if (!_life) {
        _life = std::make_shared<const Trackable* const>(this);
    }
    return _life;
}

bool Trackable::isBeingDestroyed() const
{
    // An object that was never shared has an expired pointer too, but an empty one.
    const std::weak_ptr<const Trackable> self = weak_from_this();
    const std::weak_ptr<const Trackable> empty;
    return self.expired() && (empty.owner_before(self) || self.owner_before(empty));
}

} // namespace kestrin
