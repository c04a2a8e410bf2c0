#pragma once

#include "calendarlib/calendarmobile/model/CalendarEntry.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::calendarlib {

/// A tap or a selection in a calendar. It is dispatched on the calendar itself and is always cancelable.
class CalendarEventMobile : public PointerEvent {
public:
    static constexpr EventType<CalendarEventMobile> ITEM_CLICK{"itemClick"};
    static constexpr EventType<CalendarEventMobile> ITEM_LONG_PRESS{"itemLongPress"};
    /// A tap or a drag selection on empty grid.
    static constexpr EventType<CalendarEventMobile> CELL_CLICK{"cellClick"};
    // Unless prevented, these three open the day, open the week, and go one display mode up.
    static constexpr EventType<CalendarEventMobile> DAY_CLICK{"dayClick"};
    static constexpr EventType<CalendarEventMobile> WEEK_CLICK{"weekClick"};
    static constexpr EventType<CalendarEventMobile> UP_CLICK{"upClick"};

    static constexpr int NO_COLUMN = -1;

    explicit CalendarEventMobile(EventType<CalendarEventMobile> type, bool bubbles = false)
        : PointerEvent(type, bubbles, true), _type(type)
    {
    }

    /// An event about the time from `startTime` to `endTime`, with the bubbling, keys and position of a
    /// pointer event.
    static CalendarEventMobile cloneFromMouseEvent(const PointerEvent& source,
                                                   EventType<CalendarEventMobile> type,
                                                   LocalDateTime startTime = {}, LocalDateTime endTime = {});
    /// A copy that has not been dispatched.
    CalendarEventMobile clone() const;

    LocalDateTime startTime;
    LocalDateTime endTime;
    /// The data provider's own entry, on the two item events.
    EntryPtr item;
    int column = NO_COLUMN;
    /// The pointer in the coordinates of the object that it hit.
    QPointF localPoint;
    /// The pointer on the stage.
    double sX = 0;
    double sY = 0;

private:
    EventType<CalendarEventMobile> _type;
};

} // namespace kestrin::calendarlib
