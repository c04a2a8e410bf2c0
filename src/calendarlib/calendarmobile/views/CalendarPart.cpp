/*
 * Passes the style class to the skinnable base and holds the calendar by a weak reference.
 */
#include "calendarlib/calendarmobile/views/CalendarPart.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"

namespace kestrin::calendarlib {

CalendarPart::CalendarPart(std::string_view styleClass, DVCalendarMobile& calendar)
    : SkinnableComponent(styleClass), _calendar(&calendar)
{
}

} // namespace kestrin::calendarlib
