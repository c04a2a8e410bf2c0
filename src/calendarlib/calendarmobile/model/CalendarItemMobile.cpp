#include "calendarlib/calendarmobile/model/CalendarItemMobile.h"

#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "runtime/Numbers.h"

namespace kestrin::calendarlib {

CalendarItemMobile::CalendarItemMobile(EventDispatcher* calendar) : calendar(calendar)
{
    if (calendar) {
        addEventListener(CalendarEventMobile::ITEM_CLICK, calendar,
                         [calendar](Event& click) { calendar->dispatchEvent(click); });
    }
}

int CalendarItemMobile::compareCalendarItemByDate(const CalendarItemMobile& a, const CalendarItemMobile& b)
{
    if (const int byStart = DateArithmetic::compareDates(a._dateRange.startDate, b._dateRange.startDate)) {
        return byStart;
    }
    if (a.isAllDay() != b.isAllDay()) {
        return a.isAllDay() ? -1 : 1;
    }
    if (const int byEnd = DateArithmetic::compareDates(a._dateRange.endDate, b._dateRange.endDate)) {
        return byEnd;
    }
    if (itemSameDatesCompareFunction && a.calendarObject && b.calendarObject) {
        return toInt(itemSameDatesCompareFunction(*a.calendarObject, *b.calendarObject));
    }
    return 0;
}

} // namespace kestrin::calendarlib
