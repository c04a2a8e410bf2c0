#pragma once

#include "calendarlib/calendarmobile/model/CalendarItemMobile.h"

// Each function writes the slots of one kind of layout into items that come in sort order.

namespace kestrin::calendarlib {

/// A bar keeps its row through all the weeks that it crosses.
void layOutMonthBars(const ItemList& items, const DateRangeMobile& grid);
/// Returns the number of rows used.
int layOutAllDayBars(const ItemList& items, const DateRangeMobile& days);
void layOutTimedBlocks(const ItemList& items, bool byColumn);

} // namespace kestrin::calendarlib
