/*
 * Orders two items by a chain of tests, each of which decides only when those before it tie.
 */
#include "calendarlib/calendarmobile/model/CalendarItemMobile.h"

#include "runtime/Numbers.h"

namespace kestrin::calendarlib {

int CalendarItemMobile::compareCalendarItemByDate(const CalendarItemMobile& a, const CalendarItemMobile& b)
{
    if (const int byStart = DateArithmetic::compareDates(a._dateRange.startDate, b._dateRange.startDate)) {
        return byStart;
    }
    // Of two items that start on Monday at 00:00, one of 24 hours precedes one of 1 hour, although
    // it ends later.
    if (a.isAllDay() != b.isAllDay()) {
        return a.isAllDay() ? -1 : 1;
    }
    if (const int byEnd = DateArithmetic::compareDates(a._dateRange.endDate, b._dateRange.endDate)) {
        return byEnd;
    }
    if (itemSameDatesCompareFunction && a.calendarObject && b.calendarObject) {
        // A result of 0.5 becomes 0 and counts as a tie.
        return toInt(itemSameDatesCompareFunction(*a.calendarObject, *b.calendarObject));
    }
    return 0;
}

} // namespace kestrin::calendarlib
