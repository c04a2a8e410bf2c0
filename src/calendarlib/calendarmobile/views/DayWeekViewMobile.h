#pragma once

#include "calendarlib/calendarmobile/views/HourScale.h"
#include "calendarlib/calendarmobile/views/ViewMobile.h"

namespace kestrin {
class PointerEvent;
}

namespace kestrin::calendarlib {

class Arrow;
class ColumnHeaderMobile;
class DayCellsMobile;
class DayHeadersMobile;
class HourBarMobile;

/// The view of week mode and day mode. It turns the visible items into blocks for its hour grid and its
/// all-day band, builds the resource column headers, and reports "upClick".
class DayWeekViewMobile : public ViewMobile {
public:
    static constexpr std::string_view STYLE_CLASS = "DayWeekViewMobile";

    explicit DayWeekViewMobile(DVCalendarMobile& calendar) : ViewMobile(STYLE_CLASS, calendar) {}

    // The skin parts of these names; each may be missing.
    HourBarMobile* hourBar() const { return _hourBar.get(); }
    DayCellsMobile* dayCells() const { return _dayCells.get(); }
    DayHeadersMobile* dayHeaders() const { return _dayHeaders.get(); }
    Arrow* upArrow() const { return _upArrow.get(); }

    /// The main blocks of the timed and of the all-day items, in the order of the items.
    const BlockList& cellItemRenderers() const { return _cellBlocks; }
    const BlockList& headerItemRenderers() const { return _headerBlocks; }
    /// Those of seven days, day by day. They are built only when column mode is switched on or a skin is
    /// attached.
    const std::vector<std::shared_ptr<ColumnHeaderMobile>>& columnsHeaders() const { return _columnHeaders; }

    // The two lists take effect at the next refresh.
    const SharedItemList& visibleHeaderItems() const { return _headerItems; }
    void setVisibleHeaderItems(SharedItemList items) { _headerItems = std::move(items); }
    const SharedItemList& visibleCellItems() const { return _cellItems; }
    void setVisibleCellItems(SharedItemList items) { _cellItems = std::move(items); }
    int headerLinesCount() const { return _headerLinesCount; }
    void setHeaderLinesCount(int count);

    bool columnModeEnabled() const { return _columnModeEnabled; }
    void setColumnModeEnabled(bool enabled);
    int columnCount() const { return _columnCount; }
    void setColumnCount(int count);
    /// The resource columns into which a day is split: 1 outside column mode.
    int columnsPerDay() const { return _columnModeEnabled ? _columnCount : 1; }

    /// While set, the next commit follows the calendar's shown hours and hour height.
    bool hoursChanged() const { return _hoursChanged; }
    void setHoursChanged(bool changed);

protected:
    void commitProperties() override;
    void refreshItems(bool recreate) override;
    void attachSkin() override;
    void detachSkin() override;
    void styleChanged() override;

private:
    void prepareSplitEvent(const BlockPtr& main) const;
    /// In column mode, one header for each column of each day from the calendar's header function; without
    /// a function the headers stay as they are. Out of column mode there are none.
    void updateColumnsHeaders();
    void applyUpArrowStyle();
    void upArrowClickHandler(const PointerEvent& event);

    std::shared_ptr<HourBarMobile> _hourBar;
    std::shared_ptr<DayCellsMobile> _dayCells;
    std::shared_ptr<DayHeadersMobile> _dayHeaders;
    std::shared_ptr<Arrow> _upArrow;
    std::vector<std::shared_ptr<ColumnHeaderMobile>> _columnHeaders;

    SharedItemList _cellItems;
    SharedItemList _headerItems;
    BlockList _cellBlocks;
    BlockList _headerBlocks;
    int _headerLinesCount = 0;
    int _columnCount = 1;
    bool _columnModeEnabled = false;
    bool _columnHeadersDue = false;
    bool _hoursChanged = false;
};

/// The scale of a calendar's shown hours.
HourScale hourScaleOf(const DVCalendarMobile& calendar);

} // namespace kestrin::calendarlib
