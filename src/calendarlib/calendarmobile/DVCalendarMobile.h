#pragma once

#include "calendarlib/calendarmobile/CalendarViews.h"
#include "calendarlib/calendarmobile/DisplayMode.h"
#include "calendarlib/calendarmobile/RangeNavigator.h"
#include "calendarlib/calendarmobile/SVNInfo.h"
#include "calendarlib/calendarmobile/interfaces/ICalendarMobileDataRenderer.h"
#include "calendarlib/calendarmobile/model/DataManager.h"
#include "calendarlib/calendarmobile/model/EntryReader.h"
#include "calendarlib/calendarmobile/views/ColumnHeaderMobile.h"
#include "runtime/components/SkinnableComponent.h"

namespace kestrin::calendarlib {

class CalendarEventMobile;
class RangeBar;
class TransitionConfig;

/// The touch calendar: shows the entries of a list as a month, a week or a day, and reports taps and
/// selections as `CalendarEventMobile`s. Setters store and announce a value; one commit then applies all
/// changes of a frame. It takes its skins and its look from its style sheet (see skins/CalendarSkins.h).
class DVCalendarMobile : public SkinnableComponent, public EntryReader {
public:
    static constexpr std::string_view STYLE_CLASS = "DVCalendarMobile";
    static inline const std::string VERSION = "1.0";
    static inline const std::string FULL_VERSION = VERSION + '.' + std::string(SVNInfo::SVNRevision);

    static constexpr DisplayMode MONTH_VIEW = DisplayMode::Month;
    static constexpr DisplayMode WEEK_VIEW = DisplayMode::Week;
    static constexpr DisplayMode DAY_VIEW = DisplayMode::Day;

    /// Comes during the commit, before the items and views follow the new range.
    static constexpr EventType<Event> VISIBLE_RANGE_CHANGE{"visibleRangeChange"};
    static constexpr EventType<Event> CURRENT_DATE_CHANGE{"currentDateChange"};
    /// Held back until the calendar is initialised.
    static constexpr EventType<Event> DISPLAY_MODE_CHANGE{"displayModeChange"};
    static constexpr EventType<Event> PREVIOUS_REQUEST{"previousRequest"};
    static constexpr EventType<Event> NEXT_REQUEST{"nextRequest"};
    static constexpr EventType<Event> DATA_PROVIDER_CHANGE{"dataProviderChange"};
    static constexpr EventType<Event> HOUR_HEIGHT_CHANGED{"hourHeightChanged"};
    static constexpr EventType<Event> START_HOUR_CHANGED{"startHourChanged"};
    static constexpr EventType<Event> END_HOUR_CHANGED{"endHourChanged"};
    static constexpr EventType<Event> FIRST_DAY_OF_WEEK_CHANGED{"firstDayOfWeekChanged"};
    static constexpr EventType<Event> ITEM_RENDERER_CHANGED{"calendarItemRendererChanged"};
    static constexpr EventType<Event> COMPARE_FUNCTION_CHANGED{"itemSameDatesCompareFunctionChanged"};
    static constexpr EventType<Event> COLUMN_MODE_CHANGED{"columnModeChanged"};
    static constexpr EventType<Event> COLUMN_COUNT_CHANGED{"columnCountChanged"};
    static constexpr EventType<Event> DAY_BAR_VISIBLE_CHANGED{"dayBarVisibleChanged"};
    static constexpr EventType<Event> CONTROL_BAR_VISIBLE_CHANGED{"controlBarVisibleChanged"};
    static constexpr EventType<Event> WEEK_BAR_VISIBLE_CHANGED{"weekBarVisibleChanged"};
    static constexpr EventType<Event> SWIPE_NAVIGATION_CHANGED{"swipeNavigationEnabledChanged"};
    static constexpr EventType<Event> TRANSITION_ENABLED_CHANGED{"transitionEnabledChanged"};
    static constexpr EventType<Event> TRANSITION_CONFIG_CHANGED{"transitionConfigChanged"};
    static constexpr EventType<Event> RANGE_SELECTION_CHANGED{"rangeSelectionEnabledChanged"};
    static constexpr EventType<Event> MULTIPLE_DAYS_SELECTION_CHANGED{
        "rangeSelectionOnMultipleDaysEnabledChanged"};

    using ColumnHeaderFunction = std::function<ColumnHeaderData(int column)>;

    DVCalendarMobile();

    // The entries
    const std::shared_ptr<EntryList>& dataProvider() const { return _dataManager.dataProvider(); }
    void setDataProvider(std::shared_ptr<EntryList> provider);
    const ItemList& items() const { return _dataManager.items(); }
    const ItemList& visibleItems() const { return *_dataManager.visibleItems(); }
    const CalendarItemMobile::CompareFunction& itemSameDatesCompareFunction() const
    {
        return _compareFunction;
    }
    /// Holds for every calendar of the process, from its next sort on.
    void setItemSameDatesCompareFunction(CalendarItemMobile::CompareFunction function);
    const BlockFactory& calendarItemRenderer() const { return _blockFactory; }
    /// An empty factory is ignored.
    void setCalendarItemRenderer(BlockFactory factory);

    // The days on show
    DisplayMode displayMode() const { return _displayMode; }
    void setDisplayMode(DisplayMode mode);
    bool isMonthView() const override { return _displayMode == MONTH_VIEW; }
    bool isWeekView() const { return _displayMode == WEEK_VIEW; }
    bool isDayView() const { return _displayMode == DAY_VIEW; }
    bool isWeekOrDayView() const { return !isMonthView(); }
    LocalDateTime currentDate() const { return _currentDate; }
    void setCurrentDate(LocalDateTime date);
    const std::optional<DateRangeMobile>& visibleRange() const override { return _visibleRange; }
    int firstDayOfWeek() const { return _firstDayOfWeek; }
    /// Clamped to 0 (Sunday) to 6. Holds for every calendar of the process.
    void setFirstDayOfWeek(int weekday);
    /// Both announce their request at once and change the date on the next frame.
    void previous() { _navigator.move(RangeNavigator::Step::Previous); }
    void next() { _navigator.move(RangeNavigator::Step::Next); }

    // The hour grid. A value that would leave it without an hour, or outside the day, is ignored.
    double hourHeight() const { return _hourHeight; }
    void setHourHeight(double height);
    int startHour() const { return _startHour; }
    void setStartHour(int hour);
    int endHour() const { return _endHour; }
    void setEndHour(int hour);

    // Resource columns within each day of the hour grid
    bool columnModeEnabled() const override { return _columnModeEnabled; }
    void setColumnModeEnabled(bool enabled);
    int columnCount() const override { return _columnCount; }
    void setColumnCount(int count);
    const ColumnHeaderFunction& columnHeaderFunction() const { return _columnHeaderFunction; }
    /// Is asked when column mode is next switched on.
    void setColumnHeaderFunction(ColumnHeaderFunction function);

    // The bars
    bool dayBarVisible() const { return _dayBarVisible; }
    void setDayBarVisible(bool visible);
    bool controlBarVisible() const { return _controlBarVisible; }
    void setControlBarVisible(bool visible);
    bool weekBarVisible() const { return _weekBarVisible; }
    void setWeekBarVisible(bool visible);

    // Touch
    bool swipeNavigationEnabled() const { return _swipeNavigationEnabled; }
    void setSwipeNavigationEnabled(bool enabled);
    bool transitionEnabled() const { return _transitionEnabled; }
    void setTransitionEnabled(bool enabled);
    const std::shared_ptr<TransitionConfig>& transitionConfig() const { return _transitionConfig; }
    /// A skin keeps the object that it found when it was made. Null is ignored.
    void setTransitionConfig(std::shared_ptr<TransitionConfig> config);
    bool rangeSelectionEnabled() const { return _rangeSelectionEnabled; }
    void setRangeSelectionEnabled(bool enabled);
    bool rangeSelectionOnMultipleDaysEnabled() const { return _multipleDaysSelectionEnabled; }
    void setRangeSelectionOnMultipleDaysEnabled(bool enabled);

    /// Each is null until the first commit that needs it.
    MonthViewMobile* monthView() const { return _views.monthView(); }
    DayWeekViewMobile* dayWeekView() const { return _views.dayWeekView(); }

    /// Makes the next commit refresh the current view, even if nothing has changed.
    void forceRefresh();
    /// Announces a change of the localised texts now.
    void forceResourceChanged();

    // Library-internal
    /// Dispatches the event, and then changes the mode and date as its type asks unless that was prevented.
    void report(CalendarEventMobile event);
    ViewMobile* currentView() const { return _views.current(); }
    void requestCommit() override { invalidateProperties(); }
    EventDispatcher& eventTarget() override { return *this; }

protected:
    void commitProperties() override;
    void attachSkin() override;
    void detachSkin() override;

private:
    /// Stores and announces a new value, and tells whether it was one.
    template <class Value>
    bool assign(Value& held, Value value, EventType<Event> announcement);
    void invalidateRange();
    void invalidateHours();
    void defineVisibleRange();

    DataManager _dataManager{*this};
    CalendarViews _views{*this, _dataManager};
    RangeNavigator _navigator{*this};
    std::vector<std::shared_ptr<RangeBar>> _bars;

    DisplayMode _displayMode = WEEK_VIEW;
    LocalDateTime _currentDate = LocalDateTime::now();
    std::optional<DateRangeMobile> _visibleRange;
    int _firstDayOfWeek = CalendarDateUtilsMobile::FIRST_DAY_OF_WEEK;
    double _hourHeight = 40;
    int _startHour = 0;
    int _endHour = 24;
    int _columnCount = 1;
    ColumnHeaderFunction _columnHeaderFunction;
    CalendarItemMobile::CompareFunction _compareFunction;
    BlockFactory _blockFactory;
    std::shared_ptr<TransitionConfig> _transitionConfig;
    bool _columnModeEnabled = false;
    bool _dayBarVisible = true;
    bool _controlBarVisible = true;
    bool _weekBarVisible = true;
    bool _swipeNavigationEnabled = true;
    bool _transitionEnabled = false;
    bool _rangeSelectionEnabled = true;
    bool _multipleDaysSelectionEnabled = true;

    bool _rangeOutdated = true;
    /// These two last until the data manager has followed, which a bad entry can put off.
    bool _visibleRangeChanged = false;
    bool _columnModeChanged = false;
    bool _needFullRefresh = false;
};

} // namespace kestrin::calendarlib
