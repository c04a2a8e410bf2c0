/*
 * Shows the school timetable in a calendar that fills the stage below the title bar. The calendar
 * is built once with its look, its range of hours and a provisional hour height, and hangs under
 * the stage from construction on. Activation fills the shared entry list, hands it to the calendar
 * and fits it; later resizes of the stage lead to the same fitting step.
 */
#include "app/views/MyCalendarView.h"

#include "app/KestrinMobileApp.h"
#include "app/content/TimetableGenerator.h"
#include "app/skins/CalendarStyle.h"
#include "app/skins/Theme.h"
#include "app/skins/TimetableBlockRenderer.h"
#include "app/widgets/Controls.h"
#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/skins/TransitionConfig.h"
#include "runtime/display/Stage.h"

namespace kestrin::app {

namespace {

/// Room for the label of a block of half an hour.
constexpr double MIN_HOUR_HEIGHT = 40;
constexpr double TRANSITION_SECONDS = 0.25;

} // namespace

std::shared_ptr<calendarlib::DVCalendarMobile> makeTimetableCalendar()
{
    auto calendar = std::make_shared<calendarlib::DVCalendarMobile>();
    calendar->setStyleSheet(calendarStyleSheet());
    calendar->setCalendarItemRenderer([] { return std::make_shared<TimetableBlockRenderer>(); });
    calendar->setStartHour(schoolTimetable().dayStart.hour);
    // The hour in which the day ends counts too: a day from 8:00 to 15:30 gives the hours 8 to 16,
    // which are eight rows. It also keeps the range from being empty when a day starts and ends
    // within one hour.
    calendar->setEndHour(schoolTimetable().dayEnd.hour + 1);
    calendar->setHourHeight(theme::dp(MIN_HOUR_HEIGHT));
    calendar->setTransitionEnabled(true);
    calendar->transitionConfig()->transitionPreviousNextDuration = TRANSITION_SECONDS;
    return calendar;
}

MyCalendarView::MyCalendarView(KestrinMobileApp& app)
    : View(app, "My Calendar", TitleBarMode::OverContent),
      _stage(addWidget<Stage>(contentLayout())),
      _calendar(makeTimetableCalendar())
{
    _stage->root().addChild(_calendar);
    _stage->addEventListener(Stage::RESIZE, this, &MyCalendarView::fitCalendar);
}

void MyCalendarView::onViewActivate()
{
    TimetableGenerator(schoolTimetable(), *_items).addSchoolYear();
    // The list is filled before it is handed over, and the fitting that follows validates the
    // calendar with the entries in place.
    _calendar->setDataProvider(_items);
    fitCalendar();
}

void MyCalendarView::returnToFirstView()
{
    // Does nothing while another view is in front, so a late call cannot pop views that the user
    // has opened since.
    if (isActive()) {
        app().navigator().popToFirstView();
    }
}

void MyCalendarView::fitCalendar()
{
    const int top = theme::titleBarHeight();
    _calendar->setBounds(_stage->rect().adjusted(0, top, 0, 0));

    // The whole school day is in view where the screen allows it.
    const int room = _stage->height() - top - calendarHeaderHeight();
    const int hours = _calendar->endHour() - _calendar->startHour();
    // Whole pixels for each hour, but never fewer than a label needs. If a density-independent
    // pixel is one pixel, a room of 720 over 8 hours gives 90, while a room of 300 would give 37
    // and so becomes 40, which makes the day taller than the room.
    _calendar->setHourHeight(std::max(theme::dp(MIN_HOUR_HEIGHT), room / hours));

    // Now, so that no frame is painted empty or in the old size.
    _calendar->validateNow();
}

} // namespace kestrin::app
