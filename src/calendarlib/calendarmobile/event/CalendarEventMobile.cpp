/*
 * Builds calendar events from pointer events; clone takes the same route and then restores what a
 * plain pointer event does not carry.
 */
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"

#include "runtime/display/DisplayObject.h"

namespace kestrin::calendarlib {

CalendarEventMobile CalendarEventMobile::cloneFromMouseEvent(const PointerEvent& source,
                                                             EventType<CalendarEventMobile> type,
                                                             LocalDateTime startTime, LocalDateTime endTime)
{
    const DisplayObject* hit = source.targetObject();
    CalendarEventMobile event(type, source.bubbles());
    event.modifiers = source.modifiers;
    event.buttonDown = source.buttonDown;
    event.stagePoint = source.stagePoint;
    // Without a hit object there are no local coordinates, so the stage position is used.
    event.localPoint = hit ? hit->globalToLocal(source.stagePoint) : source.stagePoint;
    event.sX = source.stagePoint.x();
    event.sY = source.stagePoint.y();
    event.startTime = startTime;
    event.endTime = endTime;
    return event;
}

CalendarEventMobile CalendarEventMobile::clone() const
{
    CalendarEventMobile copy = cloneFromMouseEvent(*this, _type, startTime, endTime);
    // The shared route has just recomputed this point from the present target, which may be
    // missing or have moved since, so the original value is put back.
    copy.localPoint = localPoint;
    copy.item = item;
    copy.column = column;
    return copy;
}

} // namespace kestrin::calendarlib
