/*
 * Connects the two arrows of the skin to the calendar's steps back and forward. The listeners
 * carry this bar as their owner, by which they are taken off again when the skin is detached.
 */
#include "calendarlib/calendarmobile/views/CalendarControlBarMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::calendarlib {

void CalendarControlBarMobile::attachSkin()
{
    if (const auto arrow = skin()->part<Component>("previousArrow")) {
        arrow->addEventListener(PointerEvent::CLICK, this, [this] { calendar().previous(); });
    }
    if (const auto arrow = skin()->part<Component>("nextArrow")) {
        arrow->addEventListener(PointerEvent::CLICK, this, [this] { calendar().next(); });
    }
}

void CalendarControlBarMobile::detachSkin()
{
    // A part that gets a listener in attachSkin must be named here too.
    for (const char* name : {"previousArrow", "nextArrow"}) {
        if (const auto arrow = skin()->part<Component>(name)) {
            arrow->removeEventListeners(this);
        }
    }
}

} // namespace kestrin::calendarlib
