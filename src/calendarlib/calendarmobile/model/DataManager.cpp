/*
 * Keeps the calendar's items in step with its list of entries in two stages. A change of the list
 * is recorded at once, through new or removed items, marked entries or a pending rebuild, and a
 * commit is asked for; `updateItems` later rebuilds or reads the marked entries again, then
 * filters and lays out. `_items` and `_itemsByEntry` hold the same items and must change together,
 * as must `_changedEntries` and `_changedEntrySet`. The change lists outlast `updateItems`, until
 * `clearDataManagerInternalCollections` empties them.
 */
#include "calendarlib/calendarmobile/model/DataManager.h"

#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "calendarlib/calendarmobile/interfaces/IDataManagerHost.h"
#include "calendarlib/calendarmobile/model/ItemLayout.h"

#include <exception>

namespace kestrin::calendarlib {

void DataManager::setDataProvider(std::shared_ptr<EntryList> provider)
{
    if (provider == _dataProvider) {
        return;
    }
    // Without this, changes of the former list would still be applied to the items of the new one.
    if (_dataProvider) {
        _dataProvider->removeEventListeners(this);
    }
    _dataProvider = std::move(provider);
    _rebuildPending = true;
    if (_dataProvider) {
        _dataProvider->addEventListener(EntryList::ChangeEvent::COLLECTION_CHANGE, this,
                                        &DataManager::onCollectionChange);
    }
}

void DataManager::updateItems(bool visibleRangeChanged, bool columnModeChanged)
{
    _dataProviderCompleteChange = false;
    if (_rebuildPending) {
        rebuildItems();
        _dataProviderCompleteChange = true;
    } else if (!_changedEntries.empty()) {
        readChangedEntries();
    }

    // A new range or a rebuild needs a fresh filter run, which also lays out. A switch of the
    // column mode leaves the same items visible, so the layout alone is enough.
    if (visibleRangeChanged || _dataProviderCompleteChange) {
        forceVisibleItemsUpdate();
    } else if (columnModeChanged) {
        computeConcurrencyInformation();
    }
}

void DataManager::forceVisibleItemsUpdate()
{
    const auto& range = _calendar.visibleRange();
    ItemList visible = range ? _items.meeting(*range) : ItemList();
    ItemList allDay;
    ItemList timed;
    for (const ItemPtr& item : visible) {
        (item->isAllDay() ? allDay : timed).push_back(item);
    }
    _visibleItems = std::make_shared<ItemList>(std::move(visible));
    _visibleHeaderItems = std::make_shared<ItemList>(std::move(allDay));
    _visibleCellItems = std::make_shared<ItemList>(std::move(timed));
    // The month layout does not set the count, so a value left from the all-day band must go.
    _headerLinesCount = 0;
    computeConcurrencyInformation();
}

void DataManager::computeConcurrencyInformation()
{
    const auto& range = _calendar.visibleRange();
    if (!range) {
        return;
    }
    if (_calendar.isMonthView()) {
        layOutMonthBars(*_visibleItems, *range);
    } else {
        _headerLinesCount = layOutAllDayBars(*_visibleHeaderItems, *range);
        layOutTimedBlocks(*_visibleCellItems, _calendar.columnModeEnabled());
    }
}

void DataManager::clearDataManagerInternalCollections()
{
    // The list and the set must be cleared together: an entry left in the set would make
    // `markChanged` pass over its next update.
    _changedEntries.clear();
    _changedEntrySet.clear();
    _removedItems.clear();
}

void DataManager::onCollectionChange(const EntryList::ChangeEvent& event)
{
    // Comes first, so that a commit is already asked for when `addEntries` raises.
    _calendar.requestCommit();
    if (_rebuildPending) {
        return;
    }
    switch (event.kind) {
    case CollectionChange::Update:
        std::ranges::for_each(event.items, [this](const EntryPtr& entry) { markChanged(entry); });
        break;
    case CollectionChange::Add:
    case CollectionChange::Remove:
    case CollectionChange::Replace:
        // The removed go first: an entry that is in both lists could otherwise lose its new item
        // instead of the old one.
        std::ranges::for_each(event.removed, [this](const EntryPtr& entry) { removeEntry(entry); });
        addEntries(event.items);
        break;
    case CollectionChange::Move:
    case CollectionChange::Refresh:
    case CollectionChange::Reset:
        _rebuildPending = true;
        break;
    }
}

/// Takes in every entry that it can before it raises the first error.
void DataManager::addEntries(const std::vector<EntryPtr>& entries)
{
    std::exception_ptr firstError;
    for (const EntryPtr& entry : entries) {
        try {
            createItem(entry);
            markChanged(entry);
        } catch (const Error&) {
            firstError = firstError ? firstError : std::current_exception();
            // The items of an entry that is already there no longer count its places in the list.
            _rebuildPending = _rebuildPending || _itemsByEntry.contains(entry.get());
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void DataManager::removeEntry(const EntryPtr& entry)
{
    const auto found = _itemsByEntry.find(entry.get());
    if (found == _itemsByEntry.end()) {
        return;
    }
    _items.remove(found->second);
    _removedItems.push_back(found->second);
    _itemsByEntry.erase(found);
    // An entry that the list holds twice loses one item per call, and stays marked until its last
    // item is gone.
    if (!_itemsByEntry.contains(entry.get()) && _changedEntrySet.erase(entry.get()) > 0) {
        std::erase(_changedEntries, entry);
    }
}

void DataManager::markChanged(const EntryPtr& entry)
{
    if (_itemsByEntry.contains(entry.get()) && _changedEntrySet.insert(entry.get()).second) {
        _changedEntries.push_back(entry);
    }
}

void DataManager::rebuildItems()
{
    _items = {};
    _itemsByEntry.clear();
    // The local copy keeps the list alive even if a reading function sets another provider.
    if (const auto provider = _dataProvider) {
        _itemsByEntry.reserve(provider->items().size());
        // By index, because the caller's reading functions are free to change the list.
        for (int index = 0; index < provider->length(); ++index) {
            createItem(EntryPtr(provider->itemAt(index)));
        }
    }
    _items.sort();
    // Reached only when every entry could be read; after a raise, the next `updateItems` starts
    // the rebuild again.
    _rebuildPending = false;
}

void DataManager::readChangedEntries()
{
    // The items are gathered before the first is read, because the caller's functions may change
    // the list and with it the two collections walked here.
    ItemList changed;
    for (const EntryPtr& entry : _changedEntries) {
        for (auto [held, end] = _itemsByEntry.equal_range(entry.get()); held != end; ++held) {
            changed.push_back(held->second);
        }
    }
    for (const ItemPtr& item : changed) {
        fillItem(*item, *item->calendarObject);
    }
    _items.sort();
}

void DataManager::createItem(const EntryPtr& entry)
{
    if (!entry) {
        throw Error("[ERROR startTimeFunction]\nThe entry is null");
    }
    auto item = std::make_shared<CalendarItemMobile>(&_calendar.eventTarget());
    // Reads before anything is registered, so an entry that raises leaves no item behind.
    fillItem(*item, *entry);
    item->calendarObject = entry;
    item->addEventListener(CalendarEventMobile::ITEM_CLICK, this, [this](CalendarEventMobile& click) {
        _calendar.eventTarget().dispatchEvent(click);
    });
    _itemsByEntry.emplace(entry.get(), item);
    _items.add(std::move(item));
}

void DataManager::fillItem(CalendarItemMobile& item, const CalendarEntry& entry) const
{
    const DateRangeMobile range{_calendar.getCalendarEventStartTime(entry),
                                _calendar.getCalendarEventEndTime(entry)};
    item.label = _calendar.getCalendarEventLabel(entry);
    item.color = _calendar.getCalendarEventColor(entry);
    item.column = _calendar.getCalendarEventColumn(entry, true);
    // Checked before `setDateRange`, so an item whose entry now has an invalid range keeps its
    // former dates.
    if (!range.valid()) {
        throw Error("Invalid time range detected for object:" + entry.toString());
    }
    item.setDateRange(range);
}

} // namespace kestrin::calendarlib
