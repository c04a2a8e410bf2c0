#pragma once

#include "calendarlib/calendarmobile/views/TouchSelection.h"
#include "calendarlib/calendarmobile/views/ViewMobile.h"

namespace kestrin::calendarlib {

class MonthDayCellMobile;
class MonthWeekBarMobile;

/// The view of month mode: a grid of whole weeks with one bar for each item. Bars that do not fit are counted
/// in their day cells. A selection of whole days is reported as "cellClick".
class MonthViewMobile : public ViewMobile, private SelectableGrid {
public:
    static constexpr std::string_view STYLE_CLASS = "MonthViewMobile";

    explicit MonthViewMobile(DVCalendarMobile& calendar) : ViewMobile(STYLE_CLASS, calendar) {}

    /// The skin part of that name, which may be missing.
    MonthWeekBarMobile* weekBar() const { return _weekBar.get(); }
    bool weekBarVisible() const { return _weekBarVisible; }
    void setWeekBarVisible(bool visible);

    /// Takes effect at the next refresh.
    const SharedItemList& visibleItems() const { return _items; }
    void setVisibleItems(SharedItemList items) { _items = std::move(items); }
    /// The main blocks, in the order of the items.
    const BlockList& itemRenderers() const { return _blocks; }
    /// Replaces the pool; the next commit matches the new blocks to the items.
    void setItemRenderers(BlockList blocks);

    /// Row by row; from the first refresh on there are always 42, of which those past the last week are
    /// hidden.
    const std::vector<std::shared_ptr<MonthDayCellMobile>>& monthDayCells() const { return _cells; }
    int rowCount() const { return _rowCount; }
    static constexpr int maxRowCount() { return 6; }

    /// None while nothing is pressed.
    std::optional<DateRangeMobile> computeSelectionRange() const;

protected:
    void commitProperties() override;
    void refreshItems(bool recreate) override;
    void resized() override { refreshBars(false); }
    void attachSkin() override;
    void detachSkin() override;

private:
    void refreshCells();
    void refreshBars(bool recreate);
    int fittingSlots() const;
    void splitByWeek(const BlockPtr& main) const;
    void fillDayLists();

    OptionalDate dayAt(const std::optional<QPointF>& point) const;
    bool isEmptyGrid(DisplayObject* target) const override;
    SelectionStart selectionStart() const override;
    bool extendsSelection(DisplayObject* target) const override;
    bool selectsByClick(const PointerEvent& event) const override;
    void selectionChanged() override;
    void reportSelection(const PointerEvent& event) override;

    std::shared_ptr<MonthWeekBarMobile> _weekBar;
    std::vector<std::shared_ptr<MonthDayCellMobile>> _cells;
    SharedItemList _items;
    BlockList _blocks;
    int _rowCount = maxRowCount();
    bool _weekBarVisible = true;
    TouchSelection _selection{*this, *this};
};

} // namespace kestrin::calendarlib
