#pragma once

#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace kestrin {

/// The listeners of one dispatcher. Most dispatchers have a handful, which one list holds best. Thousands of
/// pins listen to one map, though, so a table that grows large sorts its listeners by type and indexes them
/// by owner, which makes adding and removing take constant time on average.
class ListenerTable {
public:
    using Listeners = std::vector<ListenerRef>;

    void add(ListenerRef listener);
    /// A criterion that is not given matches everything.
    void remove(const Trackable* owner, std::optional<EventKey> type, std::optional<MethodId> method);
    /// In the order of adding; those that have ended may still be among them.
    Listeners ofType(EventKey type) const;
    /// Whether any listener of that type, even one that has ended, fulfils the condition.
    template <class Condition>
    bool anyOfType(EventKey type, Condition condition) const
    {
        const auto fulfils = [&](const auto& listener) { return std::invoke(condition, *listener); };
        if (_large) {
            const Listeners* group = groupOf(type);
            return group && std::ranges::any_of(*group, fulfils);
        }
        return std::ranges::any_of(_all,
                                   [&](const auto& each) { return each->type() == type && fulfils(each); });
    }

    /// Whether any listener of that type is held, even one that has ended.
    bool holdsType(EventKey type) const
    {
        return anyOfType(type, [](const Listener&) { return true; });
    }

private:
    const Listeners* groupOf(EventKey type) const;
    Listeners& groupFor(EventKey type);
    /// Calls `visit` with each listener of the owner that has not been removed, and forgets it in the index
    /// when `visit` returns true.
    template <class Visit>
    void forEachOf(const Trackable* owner, Visit visit);
    bool holds(const Listener& listener);
    void becomeLarge();
    void sweepWhenDue();

    /// What only a large table has, apart, so that the many small ones stay small.
    struct Large {
        /// The listeners in the order of adding within each type.
        std::vector<std::pair<EventKey, Listeners>> byType;
        /// The listeners that have not been removed, by owner.
        std::unordered_multimap<const Trackable*, Listener*> byOwner;
    };

    /// All the listeners of a small table, in the order of adding.
    Listeners _all;
    std::unique_ptr<Large> _large;
    size_t _changesUntilSweep = MIN_CHANGES_PER_SWEEP;

    static constexpr size_t MIN_CHANGES_PER_SWEEP = 16;
    static constexpr size_t MAX_SMALL = 32;
};

} // namespace kestrin
