/*
 * Turns a click on a week number into a week click that runs from the row's first day to the end
 * of that day's week. The date is read at the time of the click, so a number reused for another
 * week reports the new one.
 */
#include "calendarlib/calendarmobile/views/MonthWeekNumberMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"

namespace kestrin::calendarlib {

MonthWeekNumberMobile::MonthWeekNumberMobile(MonthViewMobile& monthView)
    : CalendarPart(STYLE_CLASS, monthView.calendar()), _monthView(&monthView)
{
    addEventListener(PointerEvent::CLICK, this, &MonthWeekNumberMobile::click);
}

void MonthWeekNumberMobile::click(const PointerEvent& event)
{
    calendar().report(
        CalendarEventMobile::cloneFromMouseEvent(event, CalendarEventMobile::WEEK_CLICK, _currentDate,
                                                 CalendarDateUtilsMobile::endOfWeek(_currentDate)));
}

} // namespace kestrin::calendarlib
