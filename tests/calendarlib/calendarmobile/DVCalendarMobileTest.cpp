/*
 * Tests the calendar as a whole: commits and their events, stepping and swiping, limits on
 * settings, reading of entries, and listeners that change or drop the calendar while it works.
 * Each test changes properties or touches the stage, settles, and then reads the shown days, the
 * events or a pixel. Expected positions follow from the fixture's round measures.
 */
#include "CalendarTest.h"
#include "calendarlib/calendarmobile/skins/DVCalendarMobileSkin.h"
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"
#include "calendarlib/calendarmobile/views/MonthViewMobile.h"
#include "runtime/components/StyleSheet.h"
#include "support/EventLog.h"

namespace kestrin::calendarlib {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Calendar : public CalendarTest {};
RUN_IN_EVERY_ZONE(Calendar);

TEST_P(Calendar, AppliesAFramesChangesInOneCommitAndAnnouncesOnlyRealOnes)
{
    // The log starts before the first commit, as the fixture's constructor only sets properties
    // and doesn't settle.
    EventLog log(*calendar, DVCalendarMobile::VISIBLE_RANGE_CHANGE, DVCalendarMobile::CURRENT_DATE_CHANGE,
                 DVCalendarMobile::DISPLAY_MODE_CHANGE, DVCalendarMobile::DATA_PROVIDER_CHANGE);
    show(DisplayMode::Month, "2012-08-15 10:00");
    // Month is the first mode ever committed, and the date equals the one set by the constructor,
    // so only the range counts as changed.
    EXPECT_EQ(log.take(), "visibleRangeChange");
    // August 2012 begins on a Wednesday and ends on a Friday; whole weeks from Monday stretch it
    // to 30 July and 2 September.
    EXPECT_EQ(shownDays(), "2012-07-30 2012-09-02");
    // Views are made when first needed, and no day or week mode has been committed yet.
    EXPECT_EQ(calendar->dayWeekView(), nullptr);

    show(DisplayMode::Day, "2012-08-20 10:00");
    EXPECT_EQ(log.take(), "displayModeChange currentDateChange visibleRangeChange");
    // The month view is kept for later use and only hidden.
    EXPECT_FALSE(calendar->monthView()->isVisible());

    // Neither the same list nor another hour of the same day changes what is visible, so only the
    // date is announced.
    calendar->setDataProvider(entries);
    show(DisplayMode::Day, "2012-08-20 18:00");
    EXPECT_EQ(log.take(), "currentDateChange");
}

TEST_P(Calendar, StepsToTheNeighbouringRange)
{
    // Month steps land on the first of the month, so 31 March never has to become a 31 February.
    // Week and day steps go by calendar days and drop the time of day. Some rows cross days on
    // which certain zones change their clocks, such as 10 March 2013 in the United States, where
    // steps of 24 hours would miss midnight.
    const struct {
        DisplayMode mode;
        const char* from;
        void (DVCalendarMobile::*step)();
        const char* expected;
    } cases[] = {
        {DisplayMode::Month, "2012-03-31 15:00", &DVCalendarMobile::previous, "2012-02-01"},
        {DisplayMode::Month, "2012-12-31", &DVCalendarMobile::next, "2013-01-01"},
        {DisplayMode::Week, "2012-12-28 09:00", &DVCalendarMobile::next, "2013-01-04"},
        {DisplayMode::Week, "2013-03-12", &DVCalendarMobile::previous, "2013-03-05"},
        {DisplayMode::Day, "2013-09-07 12:00", &DVCalendarMobile::next, "2013-09-08"},
        {DisplayMode::Day, "2013-09-08", &DVCalendarMobile::next, "2013-09-09"},
    };
    for (const auto& each : cases) {
        show(each.mode, each.from);
        // Two requests in one frame aim at the same date.
        std::invoke(each.step, calendar);
        std::invoke(each.step, calendar);
        // The date stays put until the commit, so the second request starts from it again: two
        // steps from 28 December give 4 January, not 11 January.
        EXPECT_EQ(calendar->currentDate(), at(each.from));
        settle();
        EXPECT_EQ(calendar->currentDate(), at(each.expected)) << each.from;
    }
}

TEST_P(Calendar, FollowsHorizontalSwipesThatSelectNothing)
{
    // The first commit has to run before the drag, so that there are views to swipe.
    settle();
    drag({400, 200}, {200, 200});
    EXPECT_EQ(shownDays(), "2012-08-20 2012-08-26");
    drag({200, 200}, {400, 200});
    EXPECT_EQ(shownDays(), "2012-08-13 2012-08-19");
    EXPECT_EQ(takeReports(), "");

    // None of the next three drags may turn the page: one runs as far down as across, one rests
    // long enough to select, and one comes after swiping is switched off. All go left, so a page
    // turned by one couldn't be turned back by another, and a single check at the end is enough.
    drag({400, 200}, {200, 400});
    drag({400, 200}, {200, 200}, SELECTION_DELAY);
    calendar->setSwipeNavigationEnabled(false);
    drag({400, 200}, {200, 200});
    EXPECT_EQ(shownDays(), "2012-08-13 2012-08-19");
}

TEST_P(Calendar, RefusesHoursThatLeaveNoGridAndClampsTheFirstWeekday)
{
    // With the end at 8, a start of 8 or later would leave no hours, and -1 lies before the day.
    // Then 0 as the end would meet the start at 0, and 25 lies past the day. Refused values leave
    // the old ones in place.
    calendar->setEndHour(8);
    for (const int hour : {-1, 8, 9, 24}) {
        calendar->setStartHour(hour);
    }
    calendar->setEndHour(0);
    calendar->setEndHour(25);
    EXPECT_EQ(std::pair(calendar->startHour(), calendar->endHour()), std::pair(0, 8));

    calendar->setFirstDayOfWeek(9);
    // A new calendar reads the 6 that 9 was clamped to, because the first weekday is shared by all
    // calendars.
    EXPECT_EQ(DVCalendarMobile().firstDayOfWeek(), 6);
    calendar->setFirstDayOfWeek(-3);
    settle();
    // -3 is clamped to 0, which is Sunday, so the week of 15 August starts on the 12th.
    EXPECT_EQ(shownDays(), "2012-08-12 2012-08-18");
}

TEST_P(Calendar, ReadsEntriesByFieldOrFunction)
{
    // The extra 42.5 seconds show that a start time is cut to its minute; rounding would give
    // 10:16.
    CalendarObjectSampleMobile entry("Art", at("2012-08-15 10:15").plusMilliseconds(42'500),
                                     at("2012-08-15 11:00"));
    entry.setResource("Studio");
    entry.setColumn(5);
    calendar->setColumnCount(3);

    EXPECT_EQ(calendar->getCalendarEventStartTime(entry), at("2012-08-15 10:15"));
    EXPECT_EQ(calendar->getCalendarEventColor(entry), std::nullopt);
    // Column 5 is limited to the last of three columns, index 2, unless the caller passes false to
    // get it as stored.
    EXPECT_EQ(calendar->getCalendarEventColumn(entry), 2);
    EXPECT_EQ(calendar->getCalendarEventColumn(entry, false), 5);

    calendar->setLabelField("resource");
    // A null field name is ignored, so the label still comes from "resource" below.
    calendar->setLabelField(QString());
    calendar->setColumnField("room");
    calendar->setColorFunction([](const CalendarEntry&) { return double(0x123456); });
    EXPECT_EQ(calendar->getCalendarEventLabel(entry), "Studio");
    EXPECT_EQ(calendar->getCalendarEventColumn(entry), 0);
    EXPECT_EQ(calendar->getCalendarEventColor(entry), 0x123456);
}

TEST_P(Calendar, NamesTheAccessorThatCannotReadAnEntry)
{
    const CalendarObjectSampleMobile entry;
    // Each accessor fails in its own way: the label function throws, the start function returns
    // nothing, the end field holds text and not a time, and the colour field can't be read. The
    // message names the function even where a field was set.
    calendar->setLabelFunction([](const CalendarEntry&) -> FieldValue { throw Error("no label"); });
    calendar->setStartTimeFunction([](const CalendarEntry&) { return FieldValue(); });
    calendar->setEndTimeField("label");
    calendar->setColorField("paint");

    EXPECT_THAT([&] { calendar->getCalendarEventLabel(entry); },
                ThrowsMessage<Error>("[ERROR labelFunction]\nno label"));
    EXPECT_THAT(
        [&] { calendar->getCalendarEventStartTime(entry); },
        ThrowsMessage<Error>("[ERROR null startTime for object " + entry.toString().toStdString() + "]"));
    EXPECT_THAT([&] { calendar->getCalendarEventEndTime(entry); },
                ThrowsMessage<Error>(StartsWith("[ERROR endTimeFunction]\n")));
    EXPECT_THAT([&] { calendar->getCalendarEventColor(entry); },
                ThrowsMessage<Error>(StartsWith("[ERROR colorFunction]\n")));
}

TEST_P(Calendar, LogsAnInvalidEntryAndCatchesUpOnceItIsMended)
{
    const auto broken = add("2012-08-14 10:00", "2012-08-14 11:00");
    add("2012-08-21 10:00", "2012-08-21 11:00");
    settle();
    // The end now lies before the start, in an entry that the calendar already holds and has
    // shown.
    broken->setEndTime(at("2012-08-14 09:00"));
    show(DisplayMode::Week, "2012-08-21");
    EXPECT_THAT(logLines.join('\n').toStdString(), HasSubstr("Invalid time range detected for object:"));

    broken->setEndTime(at("2012-08-14 12:00"));
    settle();
    const BlockList& blocks = calendar->dayWeekView()->cellItemRenderers();
    // The mended entry belongs to the week before, so only the one of 21 August has a block.
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0]->data()->dateRange().start(), at("2012-08-21 10:00"));
}

TEST_P(Calendar, FollowsAListenerThatChangesTheModeInMidCommit)
{
    add("2012-08-29 10:00", "2012-08-29 11:00");
    calendar->addEventListener(DVCalendarMobile::VISIBLE_RANGE_CHANGE, this,
                               [this] { calendar->setDisplayMode(DisplayMode::Month); });
    // The 15th alone doesn't include the entry of the 29th. It is drawn only if the commit goes on
    // to the month that the listener asks for, whose 35 days fill five rows.
    show(DisplayMode::Day, "2012-08-15");

    EXPECT_EQ(calendar->monthView()->rowCount(), 5);
    EXPECT_EQ(calendar->monthView()->itemRenderers().size(), 1);
    EXPECT_THAT(logLines, ElementsAre());
}

TEST_P(Calendar, KeepsItsViewsThroughAChangeOfSkin)
{
    add("2012-08-14 02:00", "2012-08-14 03:00");
    settle();
    DayWeekViewMobile* view = calendar->dayWeekView();
    calendar->setSkin(std::make_shared<DVCalendarMobileSkin>(*calendar));
    view->setSkin(calendar->styleSheet().makeSkin(*view));
    settle();

    EXPECT_EQ(calendar->dayWeekView(), view);
    // Tuesday's column spans x 110 to 170, and 2:00 lies at y = 90 + 2 * 40 = 170, so the point is
    // just inside the entry's block.
    EXPECT_EQ(driver.colorAt({140, 175}), DEFAULT_BLOCK_COLOR);
}

TEST_P(Calendar, MayBeDroppedByTheListenerOfAnyReport)
{
    // Taken before the loop, because `calendar` is null after each round.
    const auto style = calendar->styleSheet();
    // The points hit the hour grid, the headers above it, the day bar between y = 40 and 60, and
    // the arrow.
    for (const QPointF point : {QPointF(140, 200), QPointF(140, 75), QPointF(140, 50), UP_ARROW}) {
        driver.root().removeAllChildren();
        calendar = driver.root().addNew<DVCalendarMobile>();
        calendar->setStyleSheet(std::make_shared<StyleSheet>(style));
        calendar->setSize({471, 490});
        for (const auto type : {CalendarEventMobile::CELL_CLICK, CalendarEventMobile::DAY_CLICK,
                                CalendarEventMobile::UP_CLICK}) {
            // The exchange empties the fixture's pointer first, and the temporary lets go of the
            // calendar when the statement ends, while the tap is still being handled.
            calendar->addEventListener(type, this,
                                       [this] { std::exchange(calendar, nullptr)->removeFromParent(); });
        }
        settle();
        tap(point);
        EXPECT_EQ(calendar, nullptr);
    }
}

} // namespace

} // namespace kestrin::calendarlib
