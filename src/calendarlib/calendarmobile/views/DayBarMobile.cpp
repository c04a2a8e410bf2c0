/*
 * Turns a tap on the bar into a day: the stage point becomes a column, and the column counts days
 * from the start of the visible range.
 */
#include "calendarlib/calendarmobile/views/DayBarMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "runtime/Numbers.h"

namespace kestrin::calendarlib {

DayBarMobile::DayBarMobile(DVCalendarMobile& calendar) : RangeBar(STYLE_CLASS, calendar)
{
    addEventListener(PointerEvent::CLICK, this, &DayBarMobile::click);
}

int DayBarMobile::columnAt(double x) const
{
    // At a width of 700, x = 700 gives 7 and is clamped to 6.
    return std::clamp(toInt(x / columnWidth()), 0, DateArithmetic::DAYS_BY_WEEK - 1);
}

void DayBarMobile::click(const PointerEvent& event)
{
    // Without a range there is no first day to count from.
    if (displayMode() == DisplayMode::Month || !visibleRange()) {
        return;
    }
    const LocalDateTime day =
        visibleRange()->start().startOfDay(columnAt(globalToLocal(event.stagePoint).x()));
    // The day's start serves as both ends of the report.
    calendar().report(
        CalendarEventMobile::cloneFromMouseEvent(event, CalendarEventMobile::DAY_CLICK, day, day));
}

} // namespace kestrin::calendarlib
