/*
 * Builds the calendar that the tests share, drives it with simulated touches and records its
 * events as text. Setters only request changes; `settle` runs the clock until the commits are
 * done, and the helpers `show`, `tap` and `drag` end with it. The constructor and `add` don't
 * settle, so a test can put further changes into the same commit.
 */
#include "CalendarTest.h"

#include "calendarlib/calendarmobile/skins/CalendarSkins.h"
#include "runtime/components/StyleSheet.h"
#include "runtime/time/DateFormatter.h"

namespace kestrin::calendarlib {

namespace {

QString written(LocalDateTime date, const char* pattern)
{
    return DateFormatter(pattern).format(date);
}

} // namespace

CalendarTest::CalendarTest()
{
    // Full opacity keeps the colour unmixed, so that a test can compare a pixel with the constant
    // itself.
    const Style selection{{"selectionBackgroundColor", SELECTION_COLOR}, {"selectionBackgroundAlpha", 1}};
    auto sheet = std::make_shared<StyleSheet>();
    assignCalendarSkins(*sheet);
    sheet->declareClass("DVCalendarMobile", {{"hourBarWidth", 50}, {"weekBarWidth", 50}});
    // The control bar's 40 pixels and the day bar's 20 below it put the top of the views at y =
    // 60.
    sheet->declareClass(
        "CalendarControlBarMobile",
        {{"controlBarHeight", 40}, {"arrowPaddingTopBottom", 5}, {"arrowPaddingLeftRight", 10}});
    sheet->declareClass(
        "DayBarMobile",
        {{"dayBarHeight", 20}, {"backgroundColorDown", SELECTION_COLOR}, {"backgroundAlphaDown", 1}});
    // The arrow has to be visible for `UP_ARROW` to hit it. That point is the middle of the corner
    // left of the columns, x 0 to 50 and y 60 to 90.
    sheet->declareClass("DayWeekViewMobile", {{"upArrowVisible", true}, {"columnHeadersHeight", 15}});
    sheet->declareClass(
        "DayHeadersMobile",
        {{"freeSpaceHeight", 30}, {"itemHeight", 18}, {"backgroundColor", 0xFFFFFF}, {"backgroundAlpha", 1}});
    sheet->declareClass("HourBarMobile", {{"hourBarWidth", 50}});
    sheet->declareClass("DayCellsMobile", {{"minimumItemHeight", 10},
                                           {"currentHourBarColor", NOW_COLOR},
                                           {"currentHourBarAlpha", 0.5},
                                           {"currentHourBarThickness", 2}});
    sheet->declareClass("MonthViewMobile", {{"itemHeight", 15},
                                            {"itemPaddingTop", 20},
                                            {"itemPaddingBottom", 25},
                                            {"todayDayCellBackgroundColor", NOW_COLOR},
                                            {"todayDayCellBackgroundAlpha", 1}});
    sheet->declareClass("MonthDayCellMobile", {{"dayCellHeaderHeight", 20},
                                               {"dayCellLabelAlpha", 1},
                                               {"todayDayCellLabelAlpha", 0.75},
                                               {"inactiveDayCellLabelAlpha", 0.5}});
    sheet->declareClass("MonthWeekBarMobile", {{"weekBarWidth", 50}});
    sheet->declareClass("CalendarItemRendererMobile", {{"defaultBackgroundColor", DEFAULT_BLOCK_COLOR},
                                                       {"backgroundAlpha", 1},
                                                       {"backgroundColorDown", 0x000000},
                                                       {"backgroundAlphaDown", 1},
                                                       {"paddingTop", 12},
                                                       {"longPressDelay", LONG_PRESS_DELAY}});
    // These classes were declared above with their measures, and the fixture counts on this second
    // declaration adding to those properties, not replacing them.
    for (const char* grid : {"DayHeadersMobile", "DayCellsMobile", "MonthViewMobile"}) {
        sheet->declareClass(grid, selection);
    }

    calendar->setStyleSheet(sheet);
    // The width less the 50 of the hour bar leaves 421, seven columns of 60 and one pixel over.
    // The height less the 90 above the hour grid leaves 400, ten hours of 40.
    calendar->setSize({471, 490});
    calendar->setCurrentDate(at("2012-08-15 10:00"));
    calendar->setDataProvider(entries);
    for (const auto type : {CalendarEventMobile::ITEM_CLICK, CalendarEventMobile::ITEM_LONG_PRESS,
                            CalendarEventMobile::CELL_CLICK, CalendarEventMobile::DAY_CLICK,
                            CalendarEventMobile::WEEK_CLICK, CalendarEventMobile::UP_CLICK}) {
        calendar->addEventListener(type, this, &CalendarTest::record);
    }
}

// Both are static and outlive the calendar. A test that sets another first weekday would otherwise
// move the weeks that later tests expect to begin on Monday.
CalendarTest::~CalendarTest()
{
    CalendarDateUtilsMobile::FIRST_DAY_OF_WEEK = DateArithmetic::MONDAY;
    CalendarItemMobile::itemSameDatesCompareFunction = {};
}

// The returned entry is the very object in the list, so a test can change it later and see whether
// the calendar notices. It appears on the calendar only after the next `settle`.
std::shared_ptr<CalendarObjectSampleMobile> CalendarTest::add(const QString& start, const QString& end,
                                                              int column)
{
    auto entry = std::make_shared<CalendarObjectSampleMobile>("", at(start), at(end));
    entry->setColumn(column);
    entries->addItem(entry);
    return entry;
}

void CalendarTest::show(DisplayMode mode, const QString& date)
{
    // Mode and date are both set before the clock runs, so they arrive in a single commit.
    calendar->setDisplayMode(mode);
    calendar->setCurrentDate(at(date));
    settle();
}

void CalendarTest::tap(QPointF point)
{
    driver.click(point);
    settle();
}

void CalendarTest::drag(QPointF from, QPointF to, double wait)
{
    driver.press(from);
    // The wait passes between press and move, while the finger rests. A wait of `SELECTION_DELAY`
    // thus lets a selection begin before the finger moves.
    clock.advance(wait);
    driver.move(to);
    driver.release(to);
    settle();
}

// Call this only after a `settle`, since it takes for granted that the calendar already has a
// visible range.
QString CalendarTest::shownDays() const
{
    const DateRangeMobile& range = calendar->visibleRange().value();
    return written(range.start(), "YYYY-MM-DD ") + written(range.end(), "YYYY-MM-DD");
}

QRectF CalendarTest::placeOf(const Component& component)
{
    return component.isVisible() && component.parent() ? QRectF(component.position(), component.size())
                                                       : QRectF();
}

void CalendarTest::record(const CalendarEventMobile& event)
{
    // The spaces inside the patterns separate the parts: the leading one follows the type, and the
    // trailing one precedes the column.
    _reports << event.type() + written(event.startTime, " MM-DD JJ:NN") +
                    written(event.endTime, " MM-DD JJ:NN ") + QString::number(event.column);
}

} // namespace kestrin::calendarlib
