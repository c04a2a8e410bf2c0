#pragma once

#include "calendarlib/calendarmobile/model/CalendarItemMobile.h"
#include "calendarlib/calendarmobile/views/CalendarPart.h"

namespace kestrin {
class PointerEvent;
}

namespace kestrin::calendarlib {

/// One day of the month grid: its number, and a count of the bars that do not fit. A tap on its header band
/// or on one of its texts reports "dayClick".
class MonthDayCellMobile : public CalendarPart {
public:
    static constexpr std::string_view STYLE_CLASS = "MonthDayCellMobile";

    explicit MonthDayCellMobile(DVCalendarMobile& calendar);

    const OptionalDate& date() const { return _date; }
    void setDate(OptionalDate date) { showInSkin(_date, date); }
    bool isCurrentDate() const { return _isCurrentDate; }
    void setIsCurrentDate(bool isCurrentDate) { showInSkin(_isCurrentDate, isCurrentDate); }
    bool isToday() const { return _isToday; }
    void setIsToday(bool isToday) { showInSkin(_isToday, isToday); }
    /// Whether the day lies outside the month on show.
    bool isInactive() const { return _isInactive; }
    void setIsInactive(bool isInactive) { showInSkin(_isInactive, isInactive); }

    /// The items that cover the day, and those of them whose bars are hidden.
    const ItemList& items() const { return _items; }
    void setItems(const ItemList& items) { showInSkin(_items, items); }
    const ItemList& notDisplayedItems() const { return _notDisplayedItems; }
    void setNotDisplayedItems(const ItemList& items) { showInSkin(_notDisplayedItems, items); }

    /// Whether the pointer is less than the header's height below the top of the object that it hit.
    bool isOnHeader(const PointerEvent& event) const;

private:
    void click(const PointerEvent& event);

    OptionalDate _date;
    bool _isCurrentDate = false;
    bool _isToday = false;
    bool _isInactive = false;
    ItemList _items;
    ItemList _notDisplayedItems;
};

} // namespace kestrin::calendarlib
