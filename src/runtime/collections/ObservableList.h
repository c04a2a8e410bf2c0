#pragma once

#include "runtime/Error.h"
#include "runtime/collections/PropertyChangeEvent.h"
#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrin {

enum class CollectionChange { Add, Remove, Replace, Update, Move, Refresh, Reset };

/// A change of an `ObservableList`, announced after it was made.
template <class Item>
class CollectionEvent : public Event {
public:
    static constexpr EventType<CollectionEvent> COLLECTION_CHANGE{"collectionChange"};

    explicit CollectionEvent(CollectionChange kind, std::vector<Item> items = {},
                             std::vector<Item> removed = {})
        : Event(COLLECTION_CHANGE), kind(kind), items(std::move(items)), removed(std::move(removed))
    {
    }

    CollectionChange kind;
    /// The items that came in, were updated or moved.
    std::vector<Item> items;
    /// The items that a removal or a replacement took out.
    std::vector<Item> removed;
};

/// A list that announces its changes. When it holds shared event dispatchers, it passes their
/// `PropertyChangeEvent`s on as updates. An index outside the list raises.
template <class Item>
class ObservableList : public EventDispatcher {
public:
    using ChangeEvent = CollectionEvent<Item>;

    explicit ObservableList(std::vector<Item> items = {}) : _items(std::move(items)) { watchAll(_items); }

    const std::vector<Item>& items() const { return _items; }
    int length() const { return int(_items.size()); }
    const Item& itemAt(int index) const { return _items[checked(index, length())]; }

    void addItem(Item item) { addItemAt(std::move(item), length()); }
    void addItemAt(Item item, int index) { addAllAt({std::move(item)}, index); }
    void addAll(std::vector<Item> items) { addAllAt(std::move(items), length()); }

    void addAllAt(std::vector<Item> items, int index)
    {
        const auto place = _items.begin() + checked(index, length() + 1);
        _items.insert(place, items.begin(), items.end());
        watchAll(items);
        dispatchEvent(ChangeEvent(CollectionChange::Add, std::move(items)));
    }

    Item removeItemAt(int index)
    {
        Item removed = take(index);
        unwatchIfGone(removed);
        dispatchEvent(ChangeEvent(CollectionChange::Remove, {}, {removed}));
        return removed;
    }

    /// Returns the item that was replaced.
    Item setItemAt(Item item, int index)
    {
        Item replaced = std::exchange(_items[checked(index, length())], item);
        unwatchIfGone(replaced);
        watchAll({item});
        dispatchEvent(ChangeEvent(CollectionChange::Replace, {item}, {replaced}));
        return replaced;
    }

    void moveItem(int from, int to)
    {
        const int place = checked(to, length());
        const Item moved = take(from);
        _items.insert(_items.begin() + place, moved);
        dispatchEvent(ChangeEvent(CollectionChange::Move, {moved}));
    }

    /// Announced as a reset.
    void removeAll()
    {
        for (const Item& item : std::exchange(_items, {})) {
            unwatchIfGone(item);
        }
        dispatchEvent(ChangeEvent(CollectionChange::Reset));
    }

    /// Announces a change that an item could not announce itself.
    void itemUpdated(Item item) { dispatchEvent(ChangeEvent(CollectionChange::Update, {std::move(item)})); }
    /// Asks the observers to read the whole list again.
    void refresh() { dispatchEvent(ChangeEvent(CollectionChange::Refresh)); }

private:
    static constexpr bool ITEMS_ANNOUNCE = std::is_convertible_v<Item, std::shared_ptr<EventDispatcher>>;

    static int checked(int index, int limit)
    {
        if (index < 0 || index >= limit) {
            throw Error(QString("Index %1 is outside the list").arg(index));
        }
        return index;
    }

    Item take(int index)
    {
        Item item = itemAt(index);
        _items.erase(_items.begin() + index);
        return item;
    }

    void watchAll(const std::vector<Item>& items)
    {
        if constexpr (ITEMS_ANNOUNCE) {
            for (const Item& item : items) {
                if (item) {
                    item->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this,
                                           &ObservableList::passOn);
                }
            }
        }
    }

    void unwatchIfGone(const Item& item)
    {
        if constexpr (ITEMS_ANNOUNCE) {
            if (item && std::ranges::find(_items, item) == _items.end()) {
                item->removeEventListeners(this);
            }
        }
    }

    void passOn(const PropertyChangeEvent& event)
    {
        if constexpr (ITEMS_ANNOUNCE) {
            itemUpdated(event.currentTarget()->sharedAs<typename Item::element_type>());
        }
    }

    std::vector<Item> _items;
};

} // namespace kestrin
