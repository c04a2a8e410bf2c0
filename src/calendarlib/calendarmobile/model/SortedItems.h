#pragma once

#include "calendarlib/calendarmobile/model/CalendarItemMobile.h"

namespace kestrin::calendarlib {

/// All items of a calendar, with an index that finds those of a range without walking the others.
class SortedItems {
public:
    /// In sort order, but for those added since the last sort.
    const ItemList& list() const { return _items; }

    void add(ItemPtr item);
    void remove(const ItemPtr& item);
    /// Due after the range of an item has changed. Equal items keep their order.
    void sort();

    /// The items that intersect the range, in sort order. Takes logarithmic time for each one found.
    ItemList meeting(const DateRangeMobile& range);

private:
    void buildIndex();
    void collect(size_t node, const DateRangeMobile& range, ItemList& found) const;

    /// The earliest start and the latest end of a run of items.
    struct Extent {
        qint64 start = std::numeric_limits<qint64>::max();
        qint64 end = std::numeric_limits<qint64>::min();
    };

    ItemList _items;
    /// A complete binary tree with its root at 1, whose second half are the items. Empty while out of date.
    std::vector<Extent> _tree;
};

} // namespace kestrin::calendarlib
