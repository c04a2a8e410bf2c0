/*
 * Checks the day and week view: where entries, column headers and all-day items are placed, and
 * which events and highlights come from taps, holds and drags. Most tests add entries or change
 * settings, settle the view and compare rectangles, while the gesture tests compare the text of
 * the reported events. Unless a test changes it, an hour is 40 pixels high and a day of the week
 * 60 wide, and the grid begins at (50, 90) in the calendar. Blocks are measured from the corner of
 * the grid, taps from that of the calendar.
 */
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"

#include "../CalendarTest.h"
#include "calendarlib/calendarmobile/skins/DayWeekViewMobileSkin.h"
#include "calendarlib/calendarmobile/skins/HourBarMobileSkin.h"

namespace kestrin::calendarlib {

namespace {

using Places = std::vector<QRectF>;

class DayWeekView : public CalendarTest {
protected:
    DayWeekView() { settle(); }

    DayWeekViewMobile& view() const { return *calendar->dayWeekView(); }
    ControllableScollGroup& viewport() const { return *skinOf<DayWeekViewMobileSkin>(view()).contentsGroup; }

    /// A point of the unscrolled grid in the middle of a day and of a row.
    static QPointF slot(int day, int row) { return {80.0 + 60 * day, 110.0 + 40 * row}; }

    void showHours(int first, int end)
    {
        // The start goes to 0 first so that the range is never empty or reversed on the way. Going
        // from 15-24 to 8-16 directly would otherwise pass through a valid but narrow range, and
        // going to 0-10 through 15-10.
        calendar->setStartHour(0);
        calendar->setEndHour(end);
        calendar->setStartHour(first);
        settle();
    }

    /// Where the visible pieces of the timed items stand.
    Places timedPlaces()
    {
        settle();
        Places places;
        for (BlockPtr block : view().cellItemRenderers()) {
            // An entry that crosses midnight is a chain of blocks, one for each further day, so
            // the whole chain is walked.
            for (; block; block = block->secondaryItemRenderer) {
                places.push_back(placeOf(*block));
            }
        }
        // Pieces that are not on show have an empty rectangle as their place and are dropped,
        // which lets a case expect an empty list.
        std::erase(places, QRectF());
        return places;
    }

    Places placesOfOnly(const QString& start, const QString& end)
    {
        // The earlier entries must go first, or they would share the day's width with the new one.
        entries->removeAll();
        add(start, end);
        return timedPlaces();
    }
};
RUN_IN_EVERY_ZONE(DayWeekView);

TEST_P(DayWeekView, PlacesEachPieceOfAnEntryWithinTheShownDaysAndHours)
{
    // The top is the distance from the first shown hour, and an entry is cut to the shown hours:
    // 17:00 to 19:00 in a day of 8 to 18 gives (17 - 8) * 40 = 360 and one hour of height. Entries
    // that merely touch the shown hours give nothing, an entry without duration still gets 10
    // pixels, and one that ends at midnight has no piece on the next day. Days outside the week of
    // 13 August are left out.
    const struct {
        int firstHour;
        int endHour;
        const char* start;
        const char* end;
        Places expected;
    } cases[] = {
        {0, 24, "08-14 09:30", "08-14 10:15", {{60, 380, 60, 30}}},
        {8, 18, "08-13 07:00", "08-13 09:00", {{0, 0, 60, 40}}},
        {8, 18, "08-13 17:00", "08-13 19:00", {{0, 360, 60, 40}}},
        {8, 18, "08-13 18:00", "08-13 19:00", {}},
        {8, 18, "08-13 06:00", "08-13 08:00", {}},
        {8, 18, "08-13 08:00", "08-13 08:00", {{0, 0, 60, 10}}},
        {0, 24, "08-14 22:00", "08-15 00:00", {{60, 880, 60, 80}}},
        {0, 24, "08-14 22:00", "08-15 02:00", {{60, 880, 60, 80}, {120, 0, 60, 80}}},
        {0, 20, "08-14 22:00", "08-15 02:00", {{120, 0, 60, 80}}},
        {3, 24, "08-14 22:00", "08-15 02:00", {{60, 760, 60, 80}}},
        {0, 24, "08-19 23:00", "08-20 01:00", {{360, 920, 60, 40}}},
        {0, 24, "08-12 23:00", "08-13 01:00", {{0, 0, 60, 40}}},
    };
    for (const auto& each : cases) {
        showHours(each.firstHour, each.endHour);
        EXPECT_EQ(placesOfOnly(QString("2012-") + each.start, QString("2012-") + each.end), each.expected)
            << each.start << " to " << each.end;
    }
}

TEST_P(DayWeekView, ADayShowsOnlyItsOwnPieceAndAnEditedEntryLosesItsSecond)
{
    const auto entry = add("2012-08-14 22:00", "2012-08-15 02:00");
    show(DisplayMode::Day, "2012-08-14");
    EXPECT_EQ(timedPlaces(), Places({{0, 880, 420, 80}}));
    show(DisplayMode::Day, "2012-08-15");
    EXPECT_EQ(timedPlaces(), Places({{0, 0, 420, 80}}));

    // The second block is held from before the edit, since the view drops it when the entry no
    // longer crosses midnight and it could not be found afterwards.
    const BlockPtr second = view().cellItemRenderers()[0]->secondaryItemRenderer;
    entry->setStartTime(at("2012-08-15 01:00"));
    EXPECT_EQ(timedPlaces(), Places({{0, 40, 420, 40}}));
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_P(DayWeekView, BlocksFollowTheClockOnTheDaysWhenItChanges)
{
    const std::map<std::string, std::pair<const char*, const char*>> shortAndLongSunday = {
        {"America/New_York", {"2013-03-10", "2013-11-03"}},
        {"Europe/Berlin", {"2013-03-31", "2013-10-27"}},
        {"America/Santiago", {"2013-09-08", "2013-04-28"}},
    };
    const auto [shortSunday, longSunday] = shortAndLongSunday.at(GetParam());
    // Days are added to the calendar date and not as hours, so the clock time stays as written on
    // days of 23 or 25 hours.
    const auto timeNear = [](const QString& sunday, int days, const char* time) {
        return QDate::fromString(sunday, Qt::ISODate).addDays(days).toString(Qt::ISODate) + ' ' + time;
    };
    // With Saturday first, the Sunday of the change is column 1 and has both its neighbours in the
    // same week.
    calendar->setFirstDayOfWeek(DateArithmetic::SATURDAY);

    // The short Sunday comes last because the checks after the loop need its week on show.
    for (const char* sunday : {longSunday, shortSunday}) {
        show(DisplayMode::Week, sunday);
        // Height follows the clock and not the time that passes: in New York 01:00 to 04:00 lasts
        // two hours on the short Sunday and is still 3 * 40 pixels high.
        EXPECT_EQ(placesOfOnly(timeNear(sunday, 0, "01:00"), timeNear(sunday, 0, "04:00")),
                  Places({{60, 40, 60, 120}}));
        EXPECT_EQ(placesOfOnly(timeNear(sunday, -1, "22:00"), timeNear(sunday, 0, "05:00")),
                  Places({{0, 880, 60, 80}, {60, 0, 60, 200}}));
    }

    // Both last less than 24 hours, and so are timed.
    EXPECT_EQ(placesOfOnly(timeNear(shortSunday, -1, "23:30"), timeNear(shortSunday, 1, "00:00")),
              Places({{0, 940, 60, 20}, {60, 0, 60, 960}}));
    // A quarter of an hour, the 23 hours of Sunday and half an hour make 23.75 hours. The entry
    // thus touches three days and needs a chain of three blocks, with Sunday drawn at the full 960
    // pixels.
    EXPECT_EQ(placesOfOnly(timeNear(shortSunday, -1, "23:45"), timeNear(shortSunday, 1, "00:30")),
              Places({{0, 950, 60, 10}, {60, 0, 60, 960}, {120, 0, 60, 20}}));
}

TEST_P(DayWeekView, OverlapsAndResourceColumnsShareADayAndNeverLeaveIt)
{
    calendar->setColumnCount(3);
    add("2012-08-14 01:00", "2012-08-14 02:00", 0);
    add("2012-08-14 01:30", "2012-08-14 02:30", 2);
    // Column mode is still off, so the column numbers have no effect and the two entries halve the
    // day because they overlap.
    EXPECT_EQ(timedPlaces(), Places({{60, 40, 30, 40}, {90, 60, 30, 40}}));

    calendar->setColumnModeEnabled(true);
    // Each column now has 60 / 3 = 20 pixels, and the entries keep that width in columns 0 and 2
    // without sharing.
    EXPECT_EQ(timedPlaces(), Places({{60, 40, 20, 40}, {100, 60, 20, 40}}));
    // The point is 85 pixels into the grid, which is 25 into Tuesday and so in column 1, and 180
    // down, which is in the row of 04:00.
    tap({135, 270});
    EXPECT_EQ(takeReports(), "cellClick 08-14 04:00 08-14 05:00 1");

    calendar->setColumnCount(2);
    // The entry of column 2 has lost its column and is drawn in the last one that is left.
    EXPECT_EQ(timedPlaces(), Places({{60, 40, 30, 40}, {90, 60, 30, 40}}));
}

TEST_P(DayWeekView, BuildsColumnHeadersOnceForEachColumnWhenColumnModeIsSwitchedOn)
{
    std::vector<int> asked;
    calendar->setColumnCount(3);
    calendar->setColumnHeaderFunction([&](int column) {
        asked.push_back(column);
        return ColumnHeaderData{"Room " + QString::number(column)};
    });
    calendar->setColumnModeEnabled(true);
    settle();
    const auto headers = view().columnsHeaders();
    // The headers run day by day, 7 * 3 in all, so index 20 is the third column of the last day.
    ASSERT_EQ(headers.size(), 21);
    EXPECT_EQ(headers[20]->data().label, "Room 2");
    // The first and the last column of a day give up one pixel at the day's edge, and the middle
    // one keeps its 20.
    EXPECT_EQ(placeOf(*headers[3]), QRectF(111, 31, 19, 15));
    EXPECT_EQ(placeOf(*headers[4]), QRectF(130, 31, 20, 15));
    EXPECT_EQ(placeOf(*view().dayHeaders()), QRectF(50, 0, 420, 46));

    show(DisplayMode::Day, "2012-08-15");
    EXPECT_EQ(placeOf(*headers[2]), QRectF(330, 31, 139, 15));
    // A single day needs three headers, each about 420 / 3 wide, and the others are hidden rather
    // than removed.
    EXPECT_FALSE(headers[3]->isVisible());
    // The function is asked once for each column, not again for each day or after the change of
    // mode.
    EXPECT_THAT(asked, testing::ElementsAre(0, 1, 2));

    calendar->setColumnModeEnabled(false);
    settle();
    EXPECT_EQ(headers[0]->parent(), nullptr);
}

TEST_P(DayWeekView, ColumnHeadersStayWhenTheirFunctionIsTakenAwayInColumnMode)
{
    calendar->setColumnCount(2);
    calendar->setColumnHeaderFunction(
        [](int column) { return ColumnHeaderData{"Room " + QString::number(column)}; });
    calendar->setColumnModeEnabled(true);
    settle();
    const auto headers = view().columnsHeaders();
    ASSERT_EQ(headers.size(), 14);

    calendar->setColumnHeaderFunction({});
    // A new skin has to take over the existing headers, because there is no function left to build
    // others from.
    view().setSkin(std::make_shared<DayWeekViewMobileSkin>(view()));
    settle();
    EXPECT_TRUE(view().columnsHeaders() == headers);
    EXPECT_EQ(headers[1]->parent(), view().skin().get());
    EXPECT_EQ(placeOf(*headers[1]), QRectF(80, 31, 29, 15));
}

TEST_P(DayWeekView, TheBandGrowsByARowForAllDayItemsThatMeet)
{
    add("2012-08-15", "2012-08-18");
    add("2012-08-17", "2012-08-25");
    settle();
    EXPECT_EQ(view().dayHeaders()->height(), 66);
    // The end day does not count: 15 to 18 August covers three days. The second item also gets
    // three, since it is cut at Sunday, and it moves down a row because both cover the 17th.
    EXPECT_EQ(placeOf(*view().headerItemRenderers().at(0)), QRectF(120, 1, 180, 18));
    EXPECT_EQ(placeOf(*view().headerItemRenderers().at(1)), QRectF(240, 19, 180, 18));

    entries->removeAll();
    settle();
    // The band shrinks again when its items go: 30 when empty against 30 + 2 * 18 before.
    EXPECT_EQ(view().dayHeaders()->height(), 30);
}

TEST_P(DayWeekView, LabelsTheShownHoursAndMarksThePresentOne)
{
    clock.setWallTime(at("2012-08-15 14:30").time());
    showHours(8, 18);
    const auto& labels = skinOf<HourBarMobileSkin>(*view().hourBar()).hourLabels;
    EXPECT_EQ(labels[0]->text(), "08:00");
    EXPECT_EQ(labels[9]->text(), "17:00");
    EXPECT_FALSE(labels[10]->isVisible());
    EXPECT_EQ(view().hourBar()->height(), 400);
    // At 14:30 in a day that starts at 8 the mark is 6.5 * 40 = 260 below the top of the grid. It
    // is drawn in Wednesday's column, where x = 200 lies, and not in Tuesday's at 140.
    EXPECT_EQ(driver.colorAt({200, 90 + 260}), NOW_COLOR);
    EXPECT_NE(driver.colorAt({140, 90 + 260}), NOW_COLOR);

    show(DisplayMode::Week, "2012-08-22");
    EXPECT_NE(driver.colorAt({200, 90 + 260}), NOW_COLOR);
}

TEST_P(DayWeekView, TheUpArrowGoesOneModeUpUnlessPreventedAndNoFurtherThanTheMonth)
{
    show(DisplayMode::Day, "2012-08-15");
    // The day bar is missing in day mode, so the arrow stands 20 pixels higher than in the week.
    tap(UP_ARROW - QPointF(0, 20));
    EXPECT_EQ(takeReports(), "upClick 08-15 00:00 08-15 23:59 -1");
    EXPECT_TRUE(calendar->isWeekView());

    {
        // The listener is tied to this object, and the arrow works again once the block has ended.
        Trackable preventer;
        calendar->addEventListener(CalendarEventMobile::UP_CLICK, &preventer,
                                   [](Event& event) { event.preventDefault(); });
        tap(UP_ARROW);
        EXPECT_TRUE(calendar->isWeekView());
    }

    // The second tap comes before the commit that hides the arrow.
    driver.click(UP_ARROW);
    tap(UP_ARROW);
    EXPECT_TRUE(calendar->isMonthView());
}

TEST_P(DayWeekView, ADragAfterAHoldSelectsWholeHours)
{
    // Row 0 is 15:00 here, so row 8 is the last hour and ends at midnight. The hour under the
    // finger is included in either direction. Where one day is allowed, a drag to a later day runs
    // to the end of the first day and a drag to an earlier one back to its midnight, even though
    // the hours before 15:00 are not shown. A release over the hour bar reports nothing.
    const struct {
        bool multipleDays;
        QPointF from;
        QPointF to;
        const char* expected;
    } cases[] = {
        {true, slot(1, 0), slot(1, 0), "cellClick 08-14 15:00 08-14 16:00 0"},
        {true, slot(1, 1), slot(3, 4), "cellClick 08-14 16:00 08-16 20:00 0"},
        {true, slot(1, 8), slot(1, 5), "cellClick 08-14 20:00 08-15 00:00 0"},
        {false, slot(1, 8), slot(1, 5), "cellClick 08-14 20:00 08-15 00:00 0"},
        {false, slot(1, 1), slot(3, 4), "cellClick 08-14 16:00 08-15 00:00 0"},
        {false, slot(1, 1), slot(0, 2), "cellClick 08-14 00:00 08-14 17:00 0"},
        {true, slot(1, 1), {20, 200}, ""},
    };
    showHours(15, 24);
    for (const auto& each : cases) {
        calendar->setRangeSelectionOnMultipleDaysEnabled(each.multipleDays);
        drag(each.from, each.to, SELECTION_DELAY);
        EXPECT_EQ(takeReports(), each.expected);
    }
}

TEST_P(DayWeekView, HighlightsTheSelectionOnEachOfItsDays)
{
    driver.press(slot(1, 6));
    clock.advance(SELECTION_DELAY);
    driver.move(slot(3, 2));
    clock.advanceFrames();
    // The selection runs from 06:00 on the first day to the end of it, over all of the second, and
    // through the hour of 02:00 on the third. The points below lie just outside it.
    for (const QPointF point : {slot(1, 6), slot(1, 9), slot(2, 0), slot(2, 9), slot(3, 2)}) {
        EXPECT_EQ(driver.colorAt(point.toPoint()), SELECTION_COLOR);
    }
    for (const QPointF point : {slot(1, 5), slot(3, 3), slot(4, 0)}) {
        EXPECT_NE(driver.colorAt(point.toPoint()), SELECTION_COLOR);
    }
}

TEST_P(DayWeekView, ATapReportsAShownSlotAndAQuickDragScrollsInstead)
{
    // The grid is taller than its rows by the fractions of the hour height.
    calendar->setHourHeight(40.9);
    showHours(8, 16);
    // Eight rows of 40 pixels end at 320 while the grid reaches 327, so a tap at 325 is below the
    // last row. It must count as the last shown hour and not as 16:00. The x of 469 is the last
    // pixel of Sunday.
    tap({469, 90 + 325});
    EXPECT_EQ(takeReports(), "cellClick 08-19 15:00 08-19 16:00 0");

    showHours(0, 24);
    drag(slot(1, 6), slot(1, 2));
    EXPECT_EQ(takeReports(), "");
    // Without the hold the drag of four rows scrolls by at least their 160 pixels and selects
    // nothing.
    EXPECT_GE(viewport().verticalScrollPosition(), 160);
}

TEST_P(DayWeekView, ScrollsAlongWithASelectionAsFarAsTheGridGoes)
{
    viewport().setVerticalScrollPosition(200);
    // With the scroll of 200 this point is in row 10, so the selection starts at 10:00.
    driver.press(slot(1, 5));
    clock.advance(SELECTION_DELAY);
    driver.move({140, 480});
    EXPECT_EQ(viewport().verticalScrollPosition(), 210);
    viewport().setVerticalScrollPosition(100);
    // While a selection is being made the viewport refuses positions from elsewhere, and only
    // moves near its upper or lower edge shift it, by 10 each.
    EXPECT_EQ(viewport().verticalScrollPosition(), 210);
    driver.move({140, 105});
    EXPECT_EQ(viewport().verticalScrollPosition(), 200);

    for (int step = 0; step < 100; ++step) {
        // The x changes by one pixel each time so that every step is a real move.
        driver.move({140.0 + step % 2, 480});
    }
    // The limit is the grid less the visible part, 960 - 400.
    EXPECT_EQ(viewport().verticalScrollPosition(), 560);
    driver.release({140, 480});
    EXPECT_EQ(takeReports(), "cellClick 08-14 10:00 08-15 00:00 0");
    viewport().setVerticalScrollPosition(100);
    EXPECT_EQ(viewport().verticalScrollPosition(), 100);
}

TEST_P(DayWeekView, TheBandSelectsWholeDaysAtOnce)
{
    const QPointF tuesday(140, 75);
    const QPointF friday(320, 75);
    // The band needs no hold, and the same quick drag to the left also swipes on to the next week.
    // The friday and tuesday points stand for other dates from here on.
    drag(friday, tuesday);
    EXPECT_EQ(takeReports(), "cellClick 08-14 00:00 08-18 00:00 -1");
    EXPECT_EQ(shownDays(), "2012-08-20 2012-08-26");

    calendar->setSwipeNavigationEnabled(false);
    calendar->setRangeSelectionOnMultipleDaysEnabled(false);
    drag(friday, tuesday);
    tap(tuesday);
    // With a single day allowed, the drag reports the day where it began.
    EXPECT_EQ(takeReports(), "cellClick 08-24 00:00 08-25 00:00 -1, cellClick 08-21 00:00 08-22 00:00 -1");
    EXPECT_NE(driver.colorAt(tuesday.toPoint()), SELECTION_COLOR);

    calendar->setRangeSelectionEnabled(false);
    tap(tuesday);
    EXPECT_EQ(takeReports(), "cellClick 08-21 00:00 08-22 00:00 -1");
    // The tapped day stays highlighted when ranges are off, whereas the highlight was gone after
    // the same tap with ranges on.
    EXPECT_EQ(driver.colorAt(tuesday.toPoint()), SELECTION_COLOR);
}

} // namespace

} // namespace kestrin::calendarlib
