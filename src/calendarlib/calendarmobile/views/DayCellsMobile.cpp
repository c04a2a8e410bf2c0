/*
 * Maps touches on the hour grid to a range of hours and a resource column, and settles who gets
 * the drag: the selection or the scroller. Each selection change redraws the skin and tells the
 * view; then it either scrolls along with the finger or switches the user's scrolling off or on.
 * While scrolling along, the viewport is held to one direction until enableDayViewScroll frees it.
 */
#include "calendarlib/calendarmobile/views/DayCellsMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/views/ControllableScollGroup.h"
#include "runtime/Numbers.h"
#include "runtime/components/Scroller.h"

namespace kestrin::calendarlib {

namespace {

constexpr double AUTO_SCROLL_MARGIN = 20;
constexpr double AUTO_SCROLL_STEP = 10;

/// Keeps a viewport from scrolling against that direction; 0 frees it.
void holdDirection(ScrollGroup& viewport, int direction)
{
    // A viewport of another class is left alone and can scroll both ways.
    if (auto* group = dynamic_cast<ControllableScollGroup*>(&viewport)) {
        group->discardMinusVerticalScrollPosition = direction > 0;
        group->discardPlusVerticalScrollPosition = direction < 0;
    }
}

} // namespace

DayCellsMobile::DayCellsMobile(DayWeekViewMobile& view, Scroller* scroller)
    : DayColumnsGrid(STYLE_CLASS, view), _scroller(scroller)
{
}

DateRangeMobile DayCellsMobile::slotAt(QPointF point) const
{
    const LocalDateTime day = dayAt(point.x());
    const int hour = hourScaleOf(calendar()).hourAt(point.y());
    const LocalDateTime start(day.fullYear(), day.month(), day.date(), hour);
    // For hour 23 this passes 24, so it relies on the constructor to carry into the next day.
    const LocalDateTime nextHour(day.fullYear(), day.month(), day.date(), hour + 1);

    // The row of an hour that the clocks skip stands for the hour after it.
    return DateRangeMobile(start, std::max(nextHour, start.plusMilliseconds(DateArithmetic::MS_BY_HOUR)));
}

std::optional<DateRangeMobile> DayCellsMobile::computeSelectionRange() const
{
    const auto& press = selection().pressPoint();
    if (!press) {
        return std::nullopt;
    }
    // Until the finger has moved, the press stands in for the second slot, so the selection is the
    // pressed hour.
    const auto range =
        DateRangeMobile::addRanges(slotAt(*press), slotAt(selection().movePoint().value_or(*press)));
    if (calendar().rangeSelectionOnMultipleDaysEnabled()) {
        return range;
    }
    const LocalDateTime day = dayAt(press->x());
    // Cuts the range to the day of the press: one from Tuesday 22:00 to Wednesday 04:00 ends at
    // Wednesday 00:00, and one that began on Monday starts at Tuesday 00:00.
    return DateRangeMobile(std::max(range.start(), day), std::min(range.end(), day.startOfDay(1)));
}

int DayCellsMobile::computeSelectionColumn() const
{
    const double x = selection().pressPoint().value_or(QPointF()).x();
    // With days 90 wide and three columns each, x = 150 lies 60 into day 1, which is column 2.
    const int column = toInt((x - dayIndexAt(x) * dayWidth()) / columnWidth());
    return std::clamp(column, 0, dayWeekView().columnsPerDay() - 1);
}

bool DayCellsMobile::hasScroll() const
{
    return _scroller && _scroller->viewport().height() < height();
}

SelectionStart DayCellsMobile::selectionStart() const
{
    if (!calendar().rangeSelectionEnabled()) {
        return SelectionStart::Never;
    }
    // Where a drag could also mean a scroll or a swipe, the selection has to wait.
    return hasScroll() || calendar().swipeNavigationEnabled() ? SelectionStart::Delayed
                                                              : SelectionStart::AtOnce;
}

void DayCellsMobile::selectionChanged()
{
    DayColumnsGrid::selectionChanged();
    // Stands before the scroller check because the view needs to know in a grid without one too.
    dayWeekView().setRangeSelectionInProgress(selection().isSelecting());
    if (!_scroller) {
        return;
    }
    if (const auto& point = selection().movePoint()) {
        autoScroll(point->y());
    } else {
        enableDayViewScroll(!selection().isSelecting());
    }
}

void DayCellsMobile::enableDayViewScroll(bool enabled)
{
    // Callers must have checked that there is a scroller.
    _scroller->setVerticalScrollPolicy(enabled ? ScrollPolicy::Auto : ScrollPolicy::Off);
    holdDirection(_scroller->viewport(), 0);
}

void DayCellsMobile::autoScroll(double y)
{
    ScrollGroup& viewport = _scroller->viewport();
    const double top = viewport.verticalScrollPosition();
    // The point is in grid coordinates, hence the scroll position in the sum. A window 300 high
    // scrolled to 100 has its lower zone below 380 and its upper zone above 120; a finger at 390
    // scrolls it to 110.
    const bool nearBottom = y > top + viewport.height() - AUTO_SCROLL_MARGIN;
    if (nearBottom || y < top + AUTO_SCROLL_MARGIN) {
        const int direction = nearBottom ? 1 : -1;
        // Must come before the scroll, as a hold left from the other direction would refuse it.
        holdDirection(viewport, direction);
        viewport.setVerticalScrollPosition(top + direction * AUTO_SCROLL_STEP);
    }
}

} // namespace kestrin::calendarlib
