#pragma once

#include "app/navigation/View.h"
#include "calendarlib/calendarmobile/model/CalendarEntry.h"

namespace kestrin {
class Stage;
}

namespace kestrin::calendarlib {
class DVCalendarMobile;
}

namespace kestrin::app {

/// The school's timetable in the calendar.
class MyCalendarView : public View {
public:
    explicit MyCalendarView(KestrinMobileApp& app);

    calendarlib::DVCalendarMobile& DVCal() const { return *_calendar; }
    const calendarlib::EntryList& items() const { return *_items; }

    void onViewActivate() override;
    /// Goes straight back to the main menu.
    void returnToFirstView();

private:
    void fitCalendar();

    Stage* _stage;
    std::shared_ptr<calendarlib::DVCalendarMobile> _calendar;
    std::shared_ptr<calendarlib::EntryList> _items = std::make_shared<calendarlib::EntryList>();
};

/// A calendar in the app's look that shows the hours of the school day. It has no entries and no size yet.
std::shared_ptr<calendarlib::DVCalendarMobile> makeTimetableCalendar();

} // namespace kestrin::app
