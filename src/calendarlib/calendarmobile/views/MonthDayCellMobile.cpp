/*
 * Reports a click in the top band of the object that was hit inside a day cell, with the cell's
 * date as both start and end; a cell without a date reports nothing.
 */
#include "calendarlib/calendarmobile/views/MonthDayCellMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"

namespace kestrin::calendarlib {

MonthDayCellMobile::MonthDayCellMobile(DVCalendarMobile& calendar) : CalendarPart(STYLE_CLASS, calendar)
{
    addEventListener(PointerEvent::CLICK, this, &MonthDayCellMobile::click);
}

bool MonthDayCellMobile::isOnHeader(const PointerEvent& event) const
{
    const DisplayObject* hit = event.targetObject();
    // The height is measured in the hit object's own coordinates, so a text shorter than the
    // header counts as header wherever it lies in the cell.
    return hit && hit->globalToLocal(event.stagePoint).y() < style().number("dayCellHeaderHeight");
}

void MonthDayCellMobile::click(const PointerEvent& event)
{
    if (_date && isOnHeader(event)) {
        calendar().report(
            CalendarEventMobile::cloneFromMouseEvent(event, CalendarEventMobile::DAY_CLICK, *_date, *_date));
    }
}

} // namespace kestrin::calendarlib
