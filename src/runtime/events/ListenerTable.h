#pragma once

#include "runtime/events/EventDispatcher.h"

#include <unordered_map>

namespace kestrin {

/// The listeners of one dispatcher. Adding and removing take constant time on average, because thousands of
/// pins listen to one map.
class ListenerTable {
public:
    struct Listener {
        EventKey type;
        Owner owner;
        std::optional<MethodId> method;
        std::function<void(Event&)> call;
        bool removed = false;

        bool isLive() const { return !removed && owner; }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void add(Listener listener);
    /// A criterion that is not given matches everything.
    void remove(const Trackable* owner, std::optional<EventKey> type, std::optional<MethodId> method);
    /// In the order of adding; those that have ended may still be among them.
    const Listeners& ofType(EventKey type) const;

private:
    bool holds(const Listener& listener) const;
    void sweepWhenDue();

    std::vector<std::pair<EventKey, Listeners>> _byType;
    std::unordered_multimap<const Trackable*, Listener*> _byOwner;
    size_t _changesUntilSweep = MIN_CHANGES_PER_SWEEP;

    static constexpr size_t MIN_CHANGES_PER_SWEEP = 16;
};

} // namespace kestrin
