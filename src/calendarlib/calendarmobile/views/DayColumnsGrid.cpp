/*
 * Holds what the hour grid and the all-day band share: blocks handed on to the skin, positions
 * turned into days, and a finished selection turned into a report. Subclasses supply the range,
 * and may supply the column.
 */
#include "calendarlib/calendarmobile/views/DayColumnsGrid.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "runtime/Numbers.h"

namespace kestrin::calendarlib {

DayColumnsGrid::DayColumnsGrid(std::string_view styleClass, DayWeekViewMobile& view)
    : CalendarPart(styleClass, view.calendar()), _view(&view)
{
}

void DayColumnsGrid::setItemRenderers(BlockList blocks)
{
    // Kept as well as shown, so that attachSkin can put the same blocks into a later skin.
    _blocks = std::move(blocks);
    addBlocksToSkin(_blocks, skin().get());
}

int DayColumnsGrid::computeSelectionColumn() const
{
    return CalendarEventMobile::NO_COLUMN;
}

int DayColumnsGrid::dayIndexAt(double x) const
{
    // With seven days, the right edge gives 7 and is clamped to 6.
    return std::clamp(toInt(x / dayWidth()), 0, _view->dayColumnsCount() - 1);
}

void DayColumnsGrid::reportSelection(const PointerEvent& event)
{
    // With no press there is no range, and nothing is reported.
    if (const auto range = computeSelectionRange()) {
        auto report = CalendarEventMobile::cloneFromMouseEvent(event, CalendarEventMobile::CELL_CLICK,
                                                               range->start(), range->end());
        report.column = computeSelectionColumn();
        calendar().report(report);
    }
}

} // namespace kestrin::calendarlib
