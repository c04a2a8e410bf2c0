/*
 * Feeds the view of the calendar's display mode from the calendar and the data manager. An update
 * picks the view, gives it the date and range, refreshes its blocks if needed and then hands over
 * the items. The group is remembered so that a view made later joins it too.
 */
#include "calendarlib/calendarmobile/CalendarViews.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"
#include "calendarlib/calendarmobile/views/MonthViewMobile.h"
#include "runtime/components/Group.h"

#include <utility>

namespace kestrin::calendarlib {

template <class Action>
void CalendarViews::forEachView(Action action) const
{
    // The list holds its own shared pointers, so a view stays alive while the action runs on it.
    for (const auto& view : std::initializer_list<std::shared_ptr<ViewMobile>>{_monthView, _dayWeekView}) {
        if (view) {
            action(view);
        }
    }
}

template <class View>
View& CalendarViews::show(std::shared_ptr<View>& view, bool refresh)
{
    if (!view) {
        view = std::make_shared<View>(_calendar);
        if (_group) {
            _group->addElement(view);
        }
    }
    // The first update counts as a switch, because the current view was null until then.
    const bool switched = std::exchange(_current, view.get()) != view.get();
    forEachView([this](const auto& each) { each->setShown(each.get() == _current); });

    view->setCurrentDate(_calendar.currentDate());
    // The calendar must have defined its range before this, as an empty optional must not be
    // dereferenced.
    view->setVisibleRange(*_calendar.visibleRange());
    if (refresh || switched || !_data.dataCollectionChangeObjectsRef().empty() ||
        !_data.dataCollectionRemovedItemsRef().empty()) {
        // Recorded entry changes are among the triggers of this refresh, so they are dropped only
        // after the view has had it.
        _data.forceVisibleItemsUpdate();
        view->forceRefresh();
        _data.clearDataManagerInternalCollections();
    }
    return *view;
}

void CalendarViews::update(bool refresh)
{
    if (_calendar.isMonthView()) {
        MonthViewMobile& view = show(_monthView, refresh);
        view.setWeekBarVisible(_calendar.weekBarVisible());
        // Read after show, which may have made the data manager renew the items.
        view.setVisibleItems(_data.visibleItems());
    } else {
        DayWeekViewMobile& view = show(_dayWeekView, refresh);
        view.setColumnModeEnabled(_calendar.columnModeEnabled());
        view.setColumnCount(_calendar.columnCount());
        view.setVisibleHeaderItems(_data.visibleHeaderItems());
        view.setVisibleCellItems(_data.visibleCellItems());
        view.setHeaderLinesCount(_data.headerLinesCount());
    }
}

void CalendarViews::remakeBlocks()
{
    forEachView([](const auto& view) { view->setCalendarItemRendererChange(true); });
}

void CalendarViews::moveTo(std::shared_ptr<Group> group)
{
    _group = std::move(group);
    // With a null group the views only leave their parent; they are kept, so the next skin gets
    // the same objects.
    forEachView([this](const auto& view) {
        if (_group) {
            _group->addElement(view);
        } else {
            view->removeFromParent();
        }
    });
}

} // namespace kestrin::calendarlib
