#pragma once

#include "calendarlib/calendarmobile/model/SortedItems.h"

#include <unordered_map>
#include <unordered_set>

namespace kestrin::calendarlib {

class IDataManagerHost;

/// Turns a calendar's list of entries into sorted items, follows the list's changes entry by entry, and picks
/// and lays out the items of the visible range. An entry has one item for each time that the list holds it.
class DataManager : public Trackable {
public:
    /// Does not use the calendar yet, which may still be under construction.
    explicit DataManager(IDataManagerHost& calendar) : _calendar(calendar) {}

    const std::shared_ptr<EntryList>& dataProvider() const { return _dataProvider; }
    /// Another list, or none, makes the next `updateItems` rebuild everything.
    void setDataProvider(std::shared_ptr<EntryList> provider);

    const ItemList& items() const { return _items.list(); }
    /// The items that meet the visible range, then the all-day and the timed ones among them. Never null, and
    /// new after each filter run.
    const SharedItemList& visibleItems() const { return _visibleItems; }
    const SharedItemList& visibleHeaderItems() const { return _visibleHeaderItems; }
    const SharedItemList& visibleCellItems() const { return _visibleCellItems; }
    /// The rows of the all-day band.
    int headerLinesCount() const { return _headerLinesCount; }

    /// Applies the pending changes, then filters and lays out as needed. An entry that is invalid or cannot
    /// be read raises; the work then stays pending until the entry is mended or removed.
    void updateItems(bool visibleRangeChanged, bool columnModeChanged);
    /// Whether the last `updateItems` rebuilt everything.
    bool dataProviderCompleteChange() const { return _dataProviderCompleteChange; }
    /// Picks the visible items anew and lays them out.
    void forceVisibleItemsUpdate();
    /// Lays out the visible items as they stand.
    void computeConcurrencyInformation();

    /// The entries added or updated, and the items removed, since the two lists were last cleared.
    const std::vector<EntryPtr>& dataCollectionChangeObjectsRef() const { return _changedEntries; }
    const ItemList& dataCollectionRemovedItemsRef() const { return _removedItems; }
    void clearDataManagerInternalCollections();

private:
    void onCollectionChange(const EntryList::ChangeEvent& event);
    void addEntries(const std::vector<EntryPtr>& entries);
    void removeEntry(const EntryPtr& entry);
    void markChanged(const EntryPtr& entry);

    void rebuildItems();
    void readChangedEntries();
    void createItem(const EntryPtr& entry);
    void fillItem(CalendarItemMobile& item, const CalendarEntry& entry) const;

    IDataManagerHost& _calendar;
    std::shared_ptr<EntryList> _dataProvider;
    bool _rebuildPending = true;
    bool _dataProviderCompleteChange = false;

    SortedItems _items;
    std::unordered_multimap<const CalendarEntry*, ItemPtr> _itemsByEntry;
    SharedItemList _visibleItems = std::make_shared<ItemList>();
    SharedItemList _visibleHeaderItems = _visibleItems;
    SharedItemList _visibleCellItems = _visibleItems;
    int _headerLinesCount = 0;

    std::vector<EntryPtr> _changedEntries;
    std::unordered_set<const CalendarEntry*> _changedEntrySet;
    ItemList _removedItems;
};

} // namespace kestrin::calendarlib
