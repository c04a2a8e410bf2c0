#include "runtime/events/ListenerTable.h"

#include <algorithm>

namespace kestrin {

void ListenerTable::add(Listener listener)
{
    if (!listener.owner || (listener.method && holds(listener))) {
        return;
    }
    auto group = std::ranges::find(_byType, listener.type, &std::pair<EventKey, Listeners>::first);
    if (group == _byType.end()) {
        group = _byType.insert(group, {listener.type, {}});
    }
    const auto& added = group->second.emplace_back(std::make_shared<Listener>(std::move(listener)));
    _byOwner.emplace(added->owner.get(), added.get());
    sweepWhenDue();
}

void ListenerTable::remove(const Trackable* owner, std::optional<EventKey> type,
                           std::optional<MethodId> method)
{
    for (auto [entry, end] = _byOwner.equal_range(owner); entry != end;) {
        Listener& listener = *entry->second;
        if ((!type || listener.type == *type) && (!method || listener.method == method)) {
            listener.removed = true;
            entry = _byOwner.erase(entry);
        } else {
            ++entry;
        }
    }
    sweepWhenDue();
}

const ListenerTable::Listeners& ListenerTable::ofType(EventKey type) const
{
    static const Listeners none;
    const auto group = std::ranges::find(_byType, type, &std::pair<EventKey, Listeners>::first);
    return group == _byType.end() ? none : group->second;
}

bool ListenerTable::holds(const Listener& listener) const
{
    // A new owner can have the address of one that has ended, hence the test for life.
    const auto [begin, end] = _byOwner.equal_range(listener.owner.get());
    return std::any_of(begin, end, [&](const auto& entry) {
        return entry.second->method == listener.method && entry.second->type == listener.type &&
               entry.second->isLive();
    });
}

void ListenerTable::sweepWhenDue()
{
    if (--_changesUntilSweep > 0) {
        return;
    }
    std::erase_if(_byOwner, [](const auto& entry) { return !entry.second->isLive(); });

    // What a listener has captured may use this table as it is destroyed, so that waits until the end.
    Listeners ended;
    for (auto& [type, listeners] : _byType) {
        const auto tail =
            std::stable_partition(listeners.begin(), listeners.end(), std::mem_fn(&Listener::isLive));
        ended.insert(ended.end(), tail, listeners.end());
        listeners.erase(tail, listeners.end());
    }
    _changesUntilSweep = std::max(_byOwner.size() / 2, MIN_CHANGES_PER_SWEEP);
}

} // namespace kestrin
