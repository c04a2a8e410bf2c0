/*
 * Finds the items that meet a date range through a binary tree of time extents laid over the
 * sorted list. Adding and removing only change the list and empty the tree; the next query then
 * sorts and rebuilds once, however many changes came before.
 */
#include "calendarlib/calendarmobile/model/SortedItems.h"

#include <bit>

namespace kestrin::calendarlib {

void SortedItems::add(ItemPtr item)
{
    _items.push_back(std::move(item));
    _tree.clear();
}

void SortedItems::remove(const ItemPtr& item)
{
    std::erase(_items, item);
    _tree.clear();
}

void SortedItems::sort()
{
    // Sorting keys leaves the list whole if the caller's compare function raises, and seldom visits an item.
    struct Key {
        LocalDateTime start;
        ItemPtr* item;
    };
    std::vector<Key> keys;
    keys.reserve(_items.size());
    for (ItemPtr& item : _items) {
        keys.push_back({item->dateRange().start(), &item});
    }
    // Emptied before the comparisons run, so that if one throws, the next call of meeting sorts
    // again.
    _tree.clear();
    std::ranges::stable_sort(keys, [](const Key& a, const Key& b) {
        return a.start != b.start ? a.start < b.start
                                  : CalendarItemMobile::compareCalendarItemByDate(**a.item, **b.item) < 0;
    });

    ItemList sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys) {
        sorted.push_back(std::move(*key.item));
    }
    _items = std::move(sorted);
    buildIndex();
}

ItemList SortedItems::meeting(const DateRangeMobile& range)
{
    if (_tree.empty()) {
        sort();
    }
    ItemList found;
    collect(1, range, found);
    return found;
}

void SortedItems::buildIndex()
{
    // The leaf count is rounded up to a power of two, and 1 for an empty list. Five items give 8
    // leaves and 16 nodes, with item 3 at node 11. Unused leaves keep the default extent, whose
    // late start makes collect turn back before it indexes _items.
    const size_t leaves = std::bit_ceil(_items.size());
    _tree.resize(2 * leaves);
    for (size_t index = 0; index < _items.size(); ++index) {
        const DateRangeMobile& range = _items[index]->dateRange();
        _tree[leaves + index] = {range.start().time(), range.end().time()};
    }
    for (size_t node = leaves - 1; node > 0; --node) {
        const Extent& left = _tree[2 * node];
        // The left child holds the earlier items, so its start is the earliest; the latest end can
        // lie on either side.
        _tree[node] = {left.start, std::max(left.end, _tree[2 * node + 1].end)};
    }
}

void SortedItems::collect(size_t node, const DateRangeMobile& range, ItemList& found) const
{
    // This test lets ranges through that merely touch; the intersect call at the leaf decides.
    if (_tree[node].start > range.end().time() || _tree[node].end < range.start().time()) {
        return;
    }
    const size_t leaves = _tree.size() / 2;
    if (node < leaves) {
        collect(2 * node, range, found);
        collect(2 * node + 1, range, found);
    } else if (const ItemPtr& item = _items[node - leaves]; range.intersect(item->dateRange())) {
        found.push_back(item);
    }
}

} // namespace kestrin::calendarlib
