#pragma once

#include "runtime/components/SkinnableComponent.h"

#include <utility>

namespace kestrin::calendarlib {

class DVCalendarMobile;

/// The base of the skinnable components inside a calendar.
class CalendarPart : public SkinnableComponent {
public:
    /// The calendar owns its parts; one that has outlived it is on no stage and does no more work.
    DVCalendarMobile& calendar() const { return *_calendar; }

protected:
    CalendarPart(std::string_view styleClass, DVCalendarMobile& calendar);

    /// Stores a value; if it is a new one, the skin commits again.
    template <class Held, class Value>
    void showInSkin(Held& held, const Value& value)
    {
        if (std::exchange(held, value) != value) {
            invalidateSkinProperties();
        }
    }

private:
    WeakRef<DVCalendarMobile> _calendar;
};

} // namespace kestrin::calendarlib
