/*
 * Checks the month view: which days and week numbers it shows, how it sets today apart, how
 * entries become bars and which events its parts report. The fixture opens August 2012, and the
 * tests find days by cell index or by row and column, both counted from Monday 30 July. The last
 * tests run in one zone of their own, where a whole day is missing from the calendar.
 */
#include "calendarlib/calendarmobile/views/MonthViewMobile.h"

#include "../CalendarTest.h"
#include "calendarlib/calendarmobile/skins/MonthDayCellMobileSkin.h"
#include "calendarlib/calendarmobile/views/MonthWeekBarMobile.h"
#include "calendarlib/calendarmobile/views/MonthWeekNumberMobile.h"

namespace kestrin::calendarlib {

namespace {

/// August 2012 has five rows of 86 pixels from 30 July, with room for two bars in each.
class MonthView : public CalendarTest {
protected:
    MonthView() { show(DisplayMode::Month, "2012-08-15"); }

    MonthViewMobile& view() const { return *calendar->monthView(); }
    MonthDayCellMobileSkin& cell(int index) const
    {
        return skinOf<MonthDayCellMobileSkin>(*view().monthDayCells().at(index));
    }

    // The point is 2 pixels inside the left edge of a day and 10 below the top of its row, in the
    // strip with the day label. The grid begins at (50, 60).
    static QPointF headerOf(int row, int column) { return {52.0 + 60 * column, 70.0 + 86 * row}; }
    static QPointF bodyOf(int row, int column) { return headerOf(row, column) + QPointF(0, 50); }

    QString weekNumbers() const
    {
        QStringList numbers;
        for (const auto& number : view().weekBar()->weekNumbers()) {
            // Week numbers of unused rows still exist but are hidden, and so have to be skipped.
            if (number->isVisible()) {
                numbers << QString::number(number->weekNumber());
            }
        }
        return numbers.join(' ');
    }
};
RUN_IN_EVERY_ZONE(MonthView);

TEST_P(MonthView, ShowsTheWholeWeeksOfAMonth)
{
    // The rows are cut to the weeks that the month touches. February 2010 starts on a Monday and
    // fits into four, while September 2013 starts on a Sunday and needs six. The week after 52
    // counts as 1 again.
    const struct {
        const char* date;
        const char* weeks;
        int cells;
        const char* lastDay;
    } cases[] = {
        {"2010-02-10", "5 6 7 8", 28, "2010-02-28"},
        {"2012-12-10", "48 49 50 51 52 1", 42, "2013-01-06"},
        {"2013-03-10", "9 10 11 12 13", 35, "2013-03-31"},
        {"2013-09-10", "35 36 37 38 39 40", 42, "2013-10-06"},
    };
    for (const auto& each : cases) {
        show(DisplayMode::Month, each.date);
        const auto& cells = view().monthDayCells();
        EXPECT_EQ(weekNumbers(), each.weeks);
        EXPECT_EQ(std::ranges::count_if(cells, &DisplayObject::isVisible), each.cells);
        // Cells beyond the visible ones stay in the list, so the last day is found by the count
        // and not at the end.
        EXPECT_EQ(cells[each.cells - 1]->date(), at(each.lastDay));
    }
}

TEST_P(MonthView, SetsTodayAndTheDaysOfOtherMonthsApart)
{
    clock.setWallTime(at("2012-07-30 12:00").time());
    calendar->setWeekBarVisible(false);
    calendar->forceRefresh();
    settle();
    // Today's label has an alpha of its own, which wins over that of days outside the month: 30
    // July is both.
    EXPECT_EQ(cell(0).dayLabel->alpha(), 0.75);
    EXPECT_EQ(cell(1).dayLabel->alpha(), 0.5);
    EXPECT_EQ(cell(2).dayLabel->alpha(), 1);
    EXPECT_EQ(cell(2).dayLabel->text(), "1");
    // Without the week bar the grid starts at x = 0 and a day is 470 / 7, or about 67, pixels
    // wide. The first point is thus in the cell of 30 July and the next in that of 31 July.
    EXPECT_EQ(driver.colorAt({5, 120}), NOW_COLOR);
    EXPECT_NE(driver.colorAt({75, 120}), NOW_COLOR);
}

TEST_P(MonthView, OutlinesTodayWithItsFrameOrElseWithTheGridLine)
{
    constexpr QRgb GRID = 0x0000FF;
    constexpr QRgb FRAME = 0x00FF00;
    // An invisible frame of today leaves the grid line in view, a visible one covers it, and
    // without either the fill reaches the edge.
    const struct {
        double gridAlpha;
        double frameAlpha;
        QRgb edge;
    } cases[] = {{1, 0, GRID}, {0, 0, NOW_COLOR}, {1, 1, FRAME}};
    clock.setWallTime(at("2012-08-15 12:00").time());
    for (const auto& row : cases) {
        view().setStyle({{"dayCellBorderColor", GRID},
                         {"dayCellBorderThickness", 3},
                         {"dayCellBorderAlpha", row.gridAlpha},
                         {"todayDayCellBorderColor", FRAME},
                         {"todayDayCellBorderThickness", 4},
                         {"todayDayCellBorderAlpha", row.frameAlpha}});
        calendar->forceRefresh();
        settle();
        // Today's cell spans x = 170 to 230 and y = 232 to 318.
        EXPECT_EQ(driver.colorAt({171, 275}), row.edge) << row.gridAlpha << ' ' << row.frameAlpha;
        EXPECT_EQ(driver.colorAt({200, 275}), NOW_COLOR);
    }
}

TEST_P(MonthView, DrawsABarAsOnePieceForEachWeekRowWithinTheGrid)
{
    // The last day is exclusive, and a bar is cut at the edges of the grid. This one fills the
    // first row and then 6 to 8 August, three days of 60.
    add("2012-07-20", "2012-08-09");
    // 8 August is already taken by the first bar, so this one starts in the second slot at 106 +
    // 15 = 121. In the following rows it is alone and goes back to the first slot.
    add("2012-08-08", "2012-08-22");
    add("2012-08-31", "2012-09-20");
    settle();
    std::vector<QRectF> places;
    for (const BlockPtr& block : view().itemRenderers()) {
        places.push_back(placeOf(*block));
        // The block itself is the piece in the first shown row, and its further pieces follow in
        // the order of the rows.
        for (const BlockPtr& piece : block->subMonthRenderers) {
            places.push_back(placeOf(*piece));
        }
    }
    EXPECT_THAT(places, testing::ElementsAre(QRectF(50, 20, 420, 15), QRectF(50, 106, 180, 15),
                                             QRectF(170, 121, 300, 15), QRectF(50, 207, 420, 15),
                                             QRectF(50, 293, 120, 15), QRectF(290, 364, 180, 15)));
}

TEST_P(MonthView, CountsTheBarsThatDoNotFitUntilThereIsRoom)
{
    add("2012-08-05 08:00", "2012-08-05 09:00");
    add("2012-08-05 09:00", "2012-08-05 10:00");
    add("2012-08-05 10:00", "2012-08-05 11:00");
    add("2012-08-05 11:00", "2012-08-07 00:00");
    settle();
    EXPECT_EQ(cell(6).notDisplayedItemLabel->text(), "+ 2");
    // The fourth entry keeps its slot on Monday as well, where nothing else stands. It does not
    // fit there either, so it is counted although the cell looks empty.
    EXPECT_EQ(cell(7).notDisplayedItemLabel->text(), "+ 1");
    // The entry ends at midnight and therefore does not touch 7 August.
    EXPECT_EQ(cell(8).notDisplayedItemLabel->text(), "");
    EXPECT_FALSE(view().itemRenderers()[3]->subMonthRenderers.at(0)->isVisible());

    // The five rows grow from 86 to (600 - 60) / 5 = 108 pixels, which is enough for all four
    // bars.
    calendar->setHeight(600);
    settle();
    EXPECT_EQ(cell(6).notDisplayedItemLabel->text(), "");
    EXPECT_EQ(cell(6).hostComponent().items().size(), 4);
    EXPECT_TRUE(view().itemRenderers()[3]->subMonthRenderers.at(0)->isVisible());
}

TEST_P(MonthView, AHeaderOpensItsDayAndAWeekNumberItsWeek)
{
    // Row 2 and column 3 are 2 * 7 + 3 = 17 days after 30 July.
    tap(headerOf(2, 3));
    EXPECT_EQ(takeReports(), "dayClick 08-16 00:00 08-16 00:00 -1");
    EXPECT_EQ(shownDays(), "2012-08-16 2012-08-16");

    show(DisplayMode::Month, "2012-08-01");
    // The point is in the strip of 50 pixels to the left of the grid, beside the third row.
    tap({25, 275});
    EXPECT_EQ(takeReports(), "weekClick 08-13 00:00 08-19 23:59 -1");
    EXPECT_EQ(shownDays(), "2012-08-13 2012-08-19");
}

TEST_P(MonthView, SelectsDaysByTapOrByADragAfterAHold)
{
    tap(bodyOf(2, 3));
    EXPECT_EQ(takeReports(), "cellClick 08-16 00:00 08-17 00:00 -1");

    driver.press(bodyOf(2, 1));
    clock.advance(SELECTION_DELAY);
    // The drag goes backwards into the row above, from 14 to 11 August. The report runs in order
    // of time and ends at the midnight after the 14th.
    driver.move(bodyOf(1, 5));
    clock.advanceFrames();
    EXPECT_EQ(driver.colorAt(bodyOf(1, 6).toPoint()), SELECTION_COLOR);
    EXPECT_EQ(driver.colorAt(bodyOf(2, 1).toPoint()), SELECTION_COLOR);
    EXPECT_NE(driver.colorAt(bodyOf(1, 4).toPoint()), SELECTION_COLOR);
    EXPECT_NE(driver.colorAt(bodyOf(2, 2).toPoint()), SELECTION_COLOR);
    driver.release(bodyOf(1, 5));
    EXPECT_EQ(takeReports(), "cellClick 08-11 00:00 08-15 00:00 -1");

    // A drag without the hold selects nothing.
    drag(bodyOf(2, 1), bodyOf(3, 1));
    // After the hold, a release to the right of the grid, which ends at 470, drops the selection.
    drag(bodyOf(2, 1), {490, 300}, SELECTION_DELAY);
    EXPECT_EQ(takeReports(), "");

    calendar->setRangeSelectionEnabled(false);
    drag(bodyOf(2, 1), bodyOf(3, 1), SELECTION_DELAY);
    // With ranges off the same drag still reports the day where it began.
    EXPECT_EQ(takeReports(), "cellClick 08-14 00:00 08-15 00:00 -1");
}

TEST_P(MonthView, WithoutSwipingAHeaderTapAlsoSelectsItsDay)
{
    calendar->setSwipeNavigationEnabled(false);
    tap(headerOf(2, 3));
    // Both events come from one tap, with the selection before the click on the day.
    EXPECT_EQ(takeReports(), "cellClick 08-16 00:00 08-17 00:00 -1, dayClick 08-16 00:00 08-16 00:00 -1");
}

/// Samoa skipped Friday 30 December 2011.
using MonthViewInApia = MonthView;
// The alias gives the same fixture a second suite name, so that the tests under it run in this
// zone and not in those of the other suite.
INSTANTIATE_TEST_SUITE_P(Apia, MonthViewInApia, testing::Values("Pacific/Apia"));

TEST_P(MonthViewInApia, ShowsEachDayOfAMonthOnceAfterASkippedDay)
{
    // With Friday first the skipped day would open the first week. The cells then start with the
    // 31st and leave no gap, and eight of the 42 remain unused. With Monday first the skipped day
    // falls inside the week and leaves one hidden cell, which keeps the days after it under their
    // weekdays. An underscore stands for a hidden cell.
    const struct {
        int firstDay;
        const char* before;
        const char* after;
    } cases[] = {
        {DateArithmetic::FRIDAY, "31", "1 2 _ _ _ _ _ _ _ _"},
        {DateArithmetic::MONDAY, "26 27 28 29 _ 31", "1 2 3 4 5"},
    };
    QStringList january;
    for (int day = 1; day <= 31; ++day) {
        january << QString::number(day);
    }
    for (const auto& row : cases) {
        calendar->setFirstDayOfWeek(row.firstDay);
        show(DisplayMode::Month, "2012-01-15");
        QStringList cells;
        for (const auto& cell : view().monthDayCells()) {
            cells << (cell->isVisible() ? QString::number(cell->date()->date()) : "_");
        }
        EXPECT_EQ(cells.join(' '), QString(row.before) + ' ' + january.join(' ') + ' ' + row.after);
    }
}

} // namespace

} // namespace kestrin::calendarlib
