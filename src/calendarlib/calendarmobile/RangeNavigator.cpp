/*
 * Moves the calendar to a neighbouring period in two stages. A request or an accepted swipe is
 * announced at once, the date follows on the next frame, and the skin's transition manager is told
 * once the display has been updated. Pointer events are watched alongside, so that a stroke that
 * selected a range does not also navigate.
 */
#include "calendarlib/calendarmobile/RangeNavigator.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/skins/TransitionManager.h"
#include "calendarlib/calendarmobile/views/ViewMobile.h"
#include "runtime/display/Stage.h"
#include "runtime/input/GestureEvent.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/time/Clock.h"

namespace kestrin::calendarlib {

RangeNavigator::RangeNavigator(DVCalendarMobile& calendar) : _calendar(calendar)
{
    calendar.addEventListener(PointerEvent::DOWN, this, [this] { _strokeSelected = false; });
    for (const auto step : {PointerEvent::MOVE, PointerEvent::OUT}) {
        // Or-ing keeps the mark until the next press, even if the selection ends in the middle of
        // the stroke.
        calendar.addEventListener(step, this, [this] { _strokeSelected |= isSelecting(); });
    }
    calendar.addEventListener(GestureEvent::SWIPE, this, &RangeNavigator::swipe);
}

void RangeNavigator::move(Step step)
{
    // The target is worked out now, before a listener can change the date or mode. Two calls from
    // the same date within a frame therefore lead one step away, not two.
    callNextFrame(&_calendar, [this, date = neighbour(step)] { arrive(date); });
    _calendar.dispatchEvent(
        Event(step == Step::Previous ? DVCalendarMobile::PREVIOUS_REQUEST : DVCalendarMobile::NEXT_REQUEST));
}

LocalDateTime RangeNavigator::neighbour(Step step) const
{
    const LocalDateTime date = _calendar.currentDate();
    if (_calendar.isMonthView()) {
        // The day is left out, since 31 January has no counterpart in February.
        return {date.fullYear(), date.month() + int(step)};
    }
    // In week view Previous gives -1 * 7 = -7 days, in day view -1.
    return date.startOfDay(int(step) * (_calendar.isWeekView() ? DateArithmetic::DAYS_BY_WEEK : 1));
}

void RangeNavigator::arrive(LocalDateTime date)
{
    _calendar.setCurrentDate(date);
    if (const auto& skin = _calendar.skin()) {
        skin->addEventListener(Component::UPDATE_COMPLETE, this, &RangeNavigator::finishTransition);
        // Without an update, as when the calendar had this date already, the old picture would stay for ever.
        skin->invalidateDisplayList();
    }
}

void RangeNavigator::finishTransition()
{
    if (const auto& skin = _calendar.skin()) {
        // Listens for one update only, so that later ones, unrelated to a move, do not reach the
        // transition manager.
        skin->removeEventListener(Component::UPDATE_COMPLETE, this, &RangeNavigator::finishTransition);
        if (const auto manager = skin->part<TransitionManager>("transitionManager")) {
            manager->updateCompleteHandler();
        }
    }
}

bool RangeNavigator::isSelecting() const
{
    const ViewMobile* view = _calendar.currentView();
    return view && view->rangeSelectionInProgress();
}

void RangeNavigator::swipe(const GestureEvent& event)
{
    const bool horizontal = event.offsetX != 0 && event.offsetY == 0;
    if (!horizontal || !_calendar.swipeNavigationEnabled() || !_calendar.currentView() || _strokeSelected ||
        isSelecting()) {
        return;
    }
    if (Stage* stage = _calendar.stage()) {
        // Keeps the release of the swipe from also counting as a tap on what lies beneath.
        stage->cancelClick();
    }
    // A swipe to the right has a positive offset and goes back in time.
    move(event.offsetX > 0 ? Step::Previous : Step::Next);
}

} // namespace kestrin::calendarlib
