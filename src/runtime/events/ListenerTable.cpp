/*
 * Keeps listeners in one list while they are few, and beyond 32 splits them into a list per type
 * plus an index by owner. Listeners that end stay in the lists until a sweep, which comes after a
 * number of changes rather than at each removal. The index holds plain pointers to listeners that
 * the type lists keep alive, so an entry has to go before its listener does.
 */
#include "runtime/events/ListenerTable.h"

namespace kestrin {

namespace {

/// Moves the listeners that have ended to `ended`, keeping the order of the others.
void moveEnded(ListenerTable::Listeners& listeners, ListenerTable::Listeners& ended)
{
    const auto tail = std::stable_partition(listeners.begin(), listeners.end(),
                                            [](const ListenerRef& listener) { return listener->isLive(); });
    ended.insert(ended.end(), std::make_move_iterator(tail), std::make_move_iterator(listeners.end()));
    listeners.erase(tail, listeners.end());
}

} // namespace

void ListenerTable::add(ListenerRef added)
{
    // Only a listener that has a method is checked for a duplicate; one without is added each
    // time.
    if (!added->owner || (added->method() && holds(*added))) {
        return;
    }
    if (_large) {
        // Indexed first, because the next line moves `added` away.
        _large->byOwner.emplace(added->ownerKey(), added.get());
        groupFor(added->type()).push_back(std::move(added));
    } else {
        _all.push_back(std::move(added));
        if (_all.size() > MAX_SMALL) {
            // The 33rd listener, counting ended ones not yet swept, makes the table large; it
            // stays so even when it empties.
            becomeLarge();
        }
    }
    sweepWhenDue();
}

void ListenerTable::remove(const Trackable* owner, std::optional<EventKey> type,
                           std::optional<MethodId> method)
{
    forEachOf(owner, [&](Listener& listener) {
        if ((!type || listener.type() == *type) && (!method || listener.method() == method)) {
            listener.remove();
        }
        // In a large table this drops the listener from the index at once, while its type list
        // keeps it until the next sweep.
        return listener.isRemoved();
    });
    sweepWhenDue();
}

ListenerTable::Listeners ListenerTable::ofType(EventKey type) const
{
    if (_large) {
        const Listeners* group = groupOf(type);
        return group ? *group : Listeners();
    }
    Listeners found;
    std::ranges::copy_if(_all, std::back_inserter(found),
                         [&](const auto& each) { return each->type() == type; });
    return found;
}

const ListenerTable::Listeners* ListenerTable::groupOf(EventKey type) const
{
    const auto group = std::ranges::find(_large->byType, type, &std::pair<EventKey, Listeners>::first);
    return group == _large->byType.end() ? nullptr : &group->second;
}

ListenerTable::Listeners& ListenerTable::groupFor(EventKey type)
{
    auto group = std::ranges::find(_large->byType, type, &std::pair<EventKey, Listeners>::first);
    if (group == _large->byType.end()) {
        group = _large->byType.insert(group, {type, {}});
    }
    return group->second;
}

template <class Visit>
void ListenerTable::forEachOf(const Trackable* owner, Visit visit)
{
    if (_large) {
        // `erase` returns the next entry, so the walk goes on after a removal. `visit` must not
        // add listeners, as a rehash would invalidate both iterators.
        for (auto [entry, end] = _large->byOwner.equal_range(owner); entry != end;) {
            entry = visit(*entry->second) ? _large->byOwner.erase(entry) : std::next(entry);
        }
        return;
    }
    for (const auto& listener : _all) {
        if (listener->ownerKey() == owner && !listener->isRemoved()) {
            visit(*listener);
        }
    }
}

bool ListenerTable::holds(const Listener& listener)
{
    // A new owner can have the address of one that has ended, hence the test for life.
    bool held = false;
    forEachOf(listener.owner.get(), [&](const Listener& other) {
        held = held ||
               (other.method() == listener.method() && other.type() == listener.type() && other.isLive());
        return false;
    });
    return held;
}

void ListenerTable::becomeLarge()
{
    _large = std::make_unique<Large>();
    for (auto& listener : _all) {
        // Removed listeners that await their sweep move to the type lists but stay out of the
        // index, which `forEachOf` does not filter.
        if (!listener->isRemoved()) {
            _large->byOwner.emplace(listener->ownerKey(), listener.get());
        }
        groupFor(listener->type()).push_back(std::move(listener));
    }
    _all = {};
}

void ListenerTable::sweepWhenDue()
{
    if (--_changesUntilSweep > 0) {
        return;
    }
    // What a listener has captured may use this table as it is destroyed, so that waits until the end.
    Listeners ended;
    size_t held = 0;
    if (_large) {
        // The index is purged before `ended` is destroyed at the end of the function, or its
        // pointers would dangle.
        std::erase_if(_large->byOwner, [](const auto& entry) { return !entry.second->isLive(); });
        for (auto& [type, listeners] : _large->byType) {
            moveEnded(listeners, ended);
            held += listeners.size();
        }
    } else {
        moveEnded(_all, ended);
        held = _all.size();
    }
    // With 100 listeners left the next sweep comes after 50 changes, with 20 left after 16, so the
    // cost per change stays even as the table grows. Set before `ended` is destroyed, so that a
    // change made from there starts on a fresh count.
    _changesUntilSweep = std::max(held / 2, MIN_CHANGES_PER_SWEEP);
}

} // namespace kestrin
