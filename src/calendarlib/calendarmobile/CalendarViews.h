#pragma once

#include <memory>

namespace kestrin {
class Group;
}

namespace kestrin::calendarlib {

class DataManager;
class DayWeekViewMobile;
class DVCalendarMobile;
class MonthViewMobile;
class ViewMobile;

/// A calendar's month view and day/week view. Each is made when it is first needed and then kept; only the
/// one of the display mode is shown and fed.
class CalendarViews {
public:
    CalendarViews(DVCalendarMobile& calendar, DataManager& data) : _calendar(calendar), _data(data) {}

    MonthViewMobile* monthView() const { return _monthView.get(); }
    DayWeekViewMobile* dayWeekView() const { return _dayWeekView.get(); }
    /// Null before the first update.
    ViewMobile* current() const { return _current; }

    /// Shows the calendar's state. The blocks are refreshed when asked for, and after a change of view or
    /// entries.
    void update(bool refresh);
    /// Makes both views ask the calendar's factory for new blocks.
    void remakeBlocks();
    /// Puts the views into a skin's group, or takes them out for null.
    void moveTo(std::shared_ptr<Group> group);

private:
    template <class View>
    View& show(std::shared_ptr<View>& view, bool refresh);
    template <class Action>
    void forEachView(Action action) const;

    DVCalendarMobile& _calendar;
    DataManager& _data;
    std::shared_ptr<Group> _group;
    std::shared_ptr<MonthViewMobile> _monthView;
    std::shared_ptr<DayWeekViewMobile> _dayWeekView;
    ViewMobile* _current = nullptr;
};

} // namespace kestrin::calendarlib
