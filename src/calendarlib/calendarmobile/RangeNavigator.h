#pragma once

#include "runtime/Trackable.h"
#include "runtime/time/LocalDateTime.h"

namespace kestrin {
class GestureEvent;
}

namespace kestrin::calendarlib {

class DVCalendarMobile;

/// Takes a calendar to the previous or next month, week or day, on request and on a horizontal swipe.
class RangeNavigator : public Trackable {
public:
    enum class Step { Previous = -1, Next = 1 };

    explicit RangeNavigator(DVCalendarMobile& calendar);

    /// Announces the request now, while the old range is still on show, and changes the date on the next
    /// frame.
    void move(Step step);

private:
    LocalDateTime neighbour(Step step) const;
    void arrive(LocalDateTime date);
    void finishTransition();
    bool isSelecting() const;
    void swipe(const GestureEvent& event);

    DVCalendarMobile& _calendar;
    /// A swipe is recognised after the release, when a selection made by the same stroke is already over.
    bool _strokeSelected = false;
};

} // namespace kestrin::calendarlib
