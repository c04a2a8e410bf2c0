/*
 * Turns the calendar's settings into what its views and bars show. Setters mark what their value
 * outdates, and commitProperties works the marks off in a fixed order: visible range, items,
 * views, bars. Listeners run in between and may change the settings again, so the commit breaks
 * off when the range has become stale. Taps come in through report, which uses the same public
 * setters as the application.
 */
#include "calendarlib/calendarmobile/DVCalendarMobile.h"

#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "calendarlib/calendarmobile/renderers/CalendarItemRendererMobile.h"
#include "calendarlib/calendarmobile/skins/TransitionManager.h"
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"
#include "calendarlib/calendarmobile/views/HourScale.h"
#include "calendarlib/calendarmobile/views/RangeBar.h"
#include "runtime/components/Group.h"
#include "runtime/text/TextBundles.h"

#include <cmath>
#include <utility>

namespace kestrin::calendarlib {

DVCalendarMobile::DVCalendarMobile()
    : SkinnableComponent(STYLE_CLASS),
      _blockFactory([] { return std::make_shared<CalendarItemRendererMobile>(); }),
      _transitionConfig(std::make_shared<TransitionConfig>())
{
    // The formatters are static, so the callback needs nothing of this calendar.
    TextBundles::instance().addEventListener(TextBundles::CHANGE, this,
                                             [] { CalendarDateUtilsMobile::resetFormatters(); });
}

// False has two meanings for a setter: the value was equal, or the calendar is gone after the
// event. In both cases it must stop without touching a member.
template <class Value>
bool DVCalendarMobile::assign(Value& held, Value value, EventType<Event> announcement)
{
    if (held == value) {
        return false;
    }
    held = std::move(value);

    // A listener may let go of the calendar, which the setter must then leave alone.
    const WeakRef<DVCalendarMobile> self(this);
    dispatchEvent(Event(announcement));
    return bool(self);
}

void DVCalendarMobile::setDataProvider(std::shared_ptr<EntryList> provider)
{
    // Compares the pointers, so setting the list already held does nothing, whatever has happened
    // to its contents.
    if (provider != dataProvider()) {
        _dataManager.setDataProvider(std::move(provider));
        invalidateProperties();
        dispatchEvent(Event(DATA_PROVIDER_CHANGE));
    }
}

void DVCalendarMobile::setItemSameDatesCompareFunction(CalendarItemMobile::CompareFunction function)
{
    _compareFunction = std::move(function);
    // The static function is the one that sorts; the member only serves the getter. Functions
    // cannot be compared, so each call refreshes and announces.
    CalendarItemMobile::itemSameDatesCompareFunction = _compareFunction;
    forceRefresh();
    dispatchEvent(Event(COMPARE_FUNCTION_CHANGED));
}

void DVCalendarMobile::setCalendarItemRenderer(BlockFactory factory)
{
    if (factory) {
        _blockFactory = std::move(factory);
        _views.remakeBlocks();
        dispatchEvent(Event(ITEM_RENDERER_CHANGED));
    }
}

void DVCalendarMobile::setDisplayMode(DisplayMode mode)
{
    if (std::exchange(_displayMode, mode) == mode) {
        return;
    }
    invalidateRange();
    if (isInitialized()) {
        dispatchEvent(Event(DISPLAY_MODE_CHANGE));
    }
}

void DVCalendarMobile::setCurrentDate(LocalDateTime date)
{
    if (assign(_currentDate, date, CURRENT_DATE_CHANGE)) {
        invalidateRange();
    }
}

void DVCalendarMobile::setFirstDayOfWeek(int weekday)
{
    // A weekday of 9 becomes 6, Saturday. The value compared and replaced below is the
    // process-wide one, while the member keeps what this calendar was given.
    _firstDayOfWeek = std::clamp(weekday, DateArithmetic::SUNDAY, DateArithmetic::SATURDAY);
    if (assign(CalendarDateUtilsMobile::FIRST_DAY_OF_WEEK, _firstDayOfWeek, FIRST_DAY_OF_WEEK_CHANGED)) {
        invalidateRange();
    }
}

void DVCalendarMobile::setHourHeight(double height)
{
    // Infinity would pass the lower bound of 1, hence the separate test for a finite height.
    if (std::isfinite(height) && height >= 1 && assign(_hourHeight, height, HOUR_HEIGHT_CHANGED)) {
        invalidateHours();
    }
}

void DVCalendarMobile::setStartHour(int hour)
{
    // Each hour is checked against the other, so their order matters. To go from 8 to 12 to 14 to
    // 18, set the end first: a start of 14 is ignored while the end is still 12.
    if (hour >= 0 && hour < _endHour && assign(_startHour, hour, START_HOUR_CHANGED)) {
        invalidateHours();
    }
}

void DVCalendarMobile::setEndHour(int hour)
{
    if (hour > _startHour && hour <= HOURS_BY_DAY && assign(_endHour, hour, END_HOUR_CHANGED)) {
        invalidateHours();
    }
}

void DVCalendarMobile::setColumnModeEnabled(bool enabled)
{
    if (assign(_columnModeEnabled, enabled, COLUMN_MODE_CHANGED)) {
        _columnModeChanged = true;
        invalidateProperties();
    }
}

void DVCalendarMobile::setColumnCount(int count)
{
    // Zero and negative counts become 1.
    if (assign(_columnCount, std::max(1, count), COLUMN_COUNT_CHANGED)) {
        invalidateProperties();
    }
}

void DVCalendarMobile::setColumnHeaderFunction(ColumnHeaderFunction function)
{
    _columnHeaderFunction = std::move(function);
    invalidateProperties();
}

void DVCalendarMobile::setDayBarVisible(bool visible)
{
    if (assign(_dayBarVisible, visible, DAY_BAR_VISIBLE_CHANGED)) {
        invalidateSkinDisplayList();
    }
}

void DVCalendarMobile::setControlBarVisible(bool visible)
{
    if (assign(_controlBarVisible, visible, CONTROL_BAR_VISIBLE_CHANGED)) {
        invalidateSkinDisplayList();
    }
}

void DVCalendarMobile::setWeekBarVisible(bool visible)
{
    if (assign(_weekBarVisible, visible, WEEK_BAR_VISIBLE_CHANGED)) {
        // The month view learns of the week bar through the commit, so this setter needs one
        // besides the new skin layout.
        invalidateProperties();
        invalidateSkinDisplayList();
    }
}

void DVCalendarMobile::setSwipeNavigationEnabled(bool enabled)
{
    assign(_swipeNavigationEnabled, enabled, SWIPE_NAVIGATION_CHANGED);
}

void DVCalendarMobile::setTransitionEnabled(bool enabled)
{
    assign(_transitionEnabled, enabled, TRANSITION_ENABLED_CHANGED);
}

void DVCalendarMobile::setTransitionConfig(std::shared_ptr<TransitionConfig> config)
{
    if (config) {
        assign(_transitionConfig, std::move(config), TRANSITION_CONFIG_CHANGED);
    }
}

void DVCalendarMobile::setRangeSelectionEnabled(bool enabled)
{
    assign(_rangeSelectionEnabled, enabled, RANGE_SELECTION_CHANGED);
}

void DVCalendarMobile::setRangeSelectionOnMultipleDaysEnabled(bool enabled)
{
    assign(_multipleDaysSelectionEnabled, enabled, MULTIPLE_DAYS_SELECTION_CHANGED);
}

void DVCalendarMobile::forceRefresh()
{
    _needFullRefresh = true;
    invalidateProperties();
}

void DVCalendarMobile::forceResourceChanged()
{
    // Goes through the shared bundles, so it resets the formatters and reaches the other listeners
    // in the process as well.
    TextBundles::instance().announceChange();
}

void DVCalendarMobile::invalidateRange()
{
    _rangeOutdated = true;
    invalidateProperties();
}

void DVCalendarMobile::invalidateHours()
{
    forceRefresh();
    // The mark is set even while the month is shown, because the day/week view is kept and would
    // otherwise miss the change.
    if (DayWeekViewMobile* view = dayWeekView()) {
        view->setHoursChanged(true);
    }
}

void DVCalendarMobile::report(CalendarEventMobile event)
{
    // A listener may drop the last reference to the calendar, which is still needed to act on the
    // event.
    const auto held = keepAlive();
    if (!dispatchEvent(event)) {
        return;
    }
    if (event.is(CalendarEventMobile::UP_CLICK)) {
        // One step up leads from day to week, and from week to month.
        setDisplayMode(isDayView() ? WEEK_VIEW : MONTH_VIEW);
    } else if (event.is(CalendarEventMobile::DAY_CLICK) || event.is(CalendarEventMobile::WEEK_CLICK)) {
        // Both setters only mark the range as outdated, so a single commit can define it from the
        // new mode and date together.
        setDisplayMode(event.is(CalendarEventMobile::DAY_CLICK) ? DAY_VIEW : WEEK_VIEW);
        setCurrentDate(event.startTime);
    }
}

void DVCalendarMobile::commitProperties()
{
    // The flag is lowered before the range is announced, because a listener that changes the date
    // or mode raises it again.
    if (std::exchange(_rangeOutdated, false)) {
        defineVisibleRange();
    }
    if (!_rangeOutdated) {
        _dataManager.updateItems(_visibleRangeChanged, _columnModeChanged);
        _visibleRangeChanged = false;
        _columnModeChanged = false;
        _needFullRefresh |= _dataManager.dataProviderCompleteChange();
    }

    // A listener or an entry's accessor has changed the mode or the date, and the range no longer fits them.
    // The commit that this asked for does the rest.
    if (_rangeOutdated) {
        // The data manager may already have taken in changes that the views have not seen, so the
        // next commit must refresh in full.
        _needFullRefresh = true;
        return;
    }

    // The flag is cleared before the update starts, so a refresh requested during it is kept for
    // the next commit.
    _views.update(std::exchange(_needFullRefresh, false));
    for (const auto& bar : _bars) {
        bar->setDisplayMode(_displayMode);
        bar->setCurrentDate(_currentDate);
        bar->setVisibleRange(*_visibleRange);
    }
}

void DVCalendarMobile::defineVisibleRange()
{
    DateRangeMobile range;
    if (isMonthView()) {
        range.defineMonthRange(_currentDate);
    } else if (isWeekView()) {
        range.defineWeekRange(_currentDate);
    } else {
        range.defineDayRange(_currentDate);
    }
    invalidateSkinDisplayList();
    // Or-ing keeps a change that the data manager has not followed yet. If a commit breaks off and
    // the next one arrives at the same range, assign returns false, but the items must still be
    // updated.
    _visibleRangeChanged |= assign(_visibleRange, std::optional(range), VISIBLE_RANGE_CHANGE);
}

void DVCalendarMobile::attachSkin()
{
    _views.moveTo(requiredPart<Group>("viewsGroup"));
    for (const char* name : {"controlBar", "dayBar"}) {
        // Either bar may be absent from a skin; commits then feed just those found.
        if (auto bar = skin()->part<RangeBar>(name)) {
            _bars.push_back(std::move(bar));
        }
    }
}

void DVCalendarMobile::detachSkin()
{
    // The views outlive the skin and only leave its group, whereas its bars are let go so that
    // later commits do not feed them.
    _views.moveTo(nullptr);
    _bars.clear();
}

} // namespace kestrin::calendarlib
