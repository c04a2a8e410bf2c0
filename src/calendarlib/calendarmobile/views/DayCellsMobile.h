#pragma once

#include "calendarlib/calendarmobile/views/DayColumnsGrid.h"

namespace kestrin {
class Scroller;
}

namespace kestrin::calendarlib {

/// The hour grid of the timed items. It selects whole hours, and scrolls along when a drag selection nears
/// the top or the bottom of its window.
class DayCellsMobile : public DayColumnsGrid {
public:
    static constexpr std::string_view STYLE_CLASS = "DayCellsMobile";

    /// `scroller` is the one around the grid, or null.
    DayCellsMobile(DayWeekViewMobile& view, Scroller* scroller);

    /// The width of a resource column; outside column mode, that of a day.
    double columnWidth() const { return dayWidth() / dayWeekView().columnsPerDay(); }

    std::optional<DateRangeMobile> computeSelectionRange() const override;
    /// The resource column of the press; 0 outside column mode.
    int computeSelectionColumn() const override;
    bool hasScroll() const;

private:
    DateRangeMobile slotAt(QPointF point) const;
    SelectionStart selectionStart() const override;
    void selectionChanged() override;
    void enableDayViewScroll(bool enabled);
    void autoScroll(double y);

    WeakRef<Scroller> _scroller;
};

} // namespace kestrin::calendarlib
