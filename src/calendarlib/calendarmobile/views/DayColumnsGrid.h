#pragma once

#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"
#include "calendarlib/calendarmobile/views/TouchSelection.h"

namespace kestrin::calendarlib {

/// The base of the hour grid and the all-day band: one column for each shown day, with blocks on it and a
/// touch selection that is reported as "cellClick".
class DayColumnsGrid : public CalendarPart, protected SelectableGrid {
public:
    DayWeekViewMobile& dayWeekView() const { return *_view; }
    double dayWidth() const { return width() / _view->dayColumnsCount(); }

    const BlockList& itemRenderers() const { return _blocks; }
    void setItemRenderers(BlockList blocks);

    /// None while nothing is pressed.
    virtual std::optional<DateRangeMobile> computeSelectionRange() const = 0;
    /// The resource column that goes with the selection.
    virtual int computeSelectionColumn() const;

protected:
    DayColumnsGrid(std::string_view styleClass, DayWeekViewMobile& view);

    const TouchSelection& selection() const { return _selection; }
    /// The shown day whose column is at that position, or the nearest one.
    int dayIndexAt(double x) const;
    LocalDateTime dayAt(double x) const { return _view->visibleRange().start().startOfDay(dayIndexAt(x)); }

    void attachSkin() override { addBlocksToSkin(_blocks, skin().get()); }
    bool isEmptyGrid(DisplayObject* target) const override { return target == skin().get(); }
    void selectionChanged() override { invalidateSkinDisplayList(); }
    void reportSelection(const PointerEvent& event) override;

private:
    WeakRef<DayWeekViewMobile> _view;
    BlockList _blocks;
    TouchSelection _selection{*this, *this};
};

} // namespace kestrin::calendarlib
