/*
 * Walks through the calendar by swipes, arrows and taps, and reads the result from the heading of
 * the control bar and the labels of the visible items. The helpers reach the parts through the
 * current screen and the calendar's skin each time they are asked, so they follow the view that is
 * showing. They work once the calendar has been opened, as their reference casts throw on another
 * screen.
 */
#include "app/skins/Theme.h"
#include "app/views/MyCalendarView.h"
#include "calendarlib/calendarmobile/skins/CalendarControlBarMobileSkin.h"
#include "calendarlib/calendarmobile/skins/DVCalendarMobileSkin.h"
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"
#include "calendarlib/calendarmobile/views/MonthDayCellMobile.h"
#include "calendarlib/calendarmobile/views/MonthWeekBarMobile.h"
#include "calendarlib/calendarmobile/views/MonthWeekNumberMobile.h"
#include "e2e/support/Journey.h"
#include "support/ScopedTimeZone.h"

namespace kestrin::app {

namespace {

using namespace calendarlib;

/// Today is Wednesday 16 September 2026.
class CalendarJourney : public Journey {
protected:
    MyCalendarView& view() const { return dynamic_cast<MyCalendarView&>(screen()); }
    DVCalendarMobile& calendar() const { return view().DVCal(); }
    CalendarControlBarMobileSkin& controlBar() const
    {
        return dynamic_cast<CalendarControlBarMobileSkin&>(
            *dynamic_cast<DVCalendarMobileSkin&>(*calendar().skin()).controlBar->skin());
    }
    QString heading() const { return controlBar().dateLabel->text(); }

    QString labels() const
    {
        QStringList texts;
        for (const ItemPtr& item : calendar().visibleItems()) {
            texts << item->label;
        }
        return texts.join(' ');
    }

    /// Taps near the top, where a day cell has its number.
    void tapOn(const Component& part)
    {
        tapOnStage(part.localToGlobal({part.width() / 2, double(theme::dp(8))}));
    }

    void swipe(double fromX, double toX)
    {
        // A move from 250 to 100 leads to the next period and one from 100 to 250 to the previous
        // one. The drift of 5 pixels downwards must not spoil the swipe.
        InputDriver input = stageInput();
        input.press({fromX, 300});
        input.move({toX, 305});
        input.release({toX, 305});
        settle();
    }

    // Keeps the zone in force for the whole test, so days and entry times don't depend on the
    // machine.
    ScopedTimeZone zone{"America/New_York"};
};

TEST_F(CalendarJourney, SwipesThroughTheWeeksGoesUpToTheMonthAndDownIntoADay)
{
    start();
    tap("Calendar");
    EXPECT_EQ(screen().title(), "My Calendar");
    EXPECT_EQ(heading(), "14-20 September 2026");
    EXPECT_EQ(calendar().visibleItems().size(), 39);

    swipe(250, 100);
    EXPECT_EQ(heading(), "21-27 September 2026");
    // This swipe returns to 14-20 September, and the arrow then goes one week further back.
    swipe(100, 250);
    tapOn(*controlBar().previousArrow);
    EXPECT_EQ(heading(), "7-13 September 2026");
    EXPECT_TRUE(labels().startsWith("Day Off X A Tutor"));

    tapOn(*calendar().dayWeekView()->upArrow());
    EXPECT_EQ(heading(), "September 2026");
    swipe(250, 100);
    // The swipe led to October 2026, whose first row begins on Monday 28 September. Rows count
    // from 0, so row 2 is the week of 12 October.
    tapOn(*calendar().monthView()->weekBar()->weekNumbers().at(2));
    EXPECT_EQ(heading(), "12-18 October 2026");

    tapOn(*calendar().dayWeekView()->upArrow());
    // Cells count from 0 at 28 September as well, so cell 16 is 14 October.
    tapOn(*calendar().monthView()->monthDayCells().at(16));
    EXPECT_EQ(heading(), "Wednesday 14 October 2026");
    EXPECT_EQ(labels(), "E F Chapel (Choir) Tutor Lunch A B");
}

TEST_F(CalendarJourney, ShowsEachEntryOnceOnEveryVisitAndMayBeLeftInMidTransition)
{
    start(240);
    tap("Calendar");
    calendar().next();
    // Five frames leave the change of week unfinished when the screen is closed.
    clock.advanceFrames(5);
    back();

    tap("Calendar");
    // Guards against entries being added a second time on a later visit. The heading below shows
    // that the new visit starts at today's week, not at the one that next() was heading for.
    EXPECT_EQ(calendar().items().size(), 1420);
    EXPECT_EQ(heading(), "14-20 September 2026");

    view().returnToFirstView();
    EXPECT_EQ(app().navigator().length(), 1);
}

TEST_F(CalendarJourney, FillsTheScreenBelowTheTitleBarWhenTheDeviceIsTurned)
{
    start(320);
    tap("Calendar");
    app().resize(960, 640);
    settle();
    EXPECT_EQ(calendar().y(), theme::titleBarHeight());
    EXPECT_EQ(calendar().size(), QSizeF(960, 640 - theme::titleBarHeight()));
    // The arrow has moved with the new width, and a tap where it now stands must still reach it.
    tapOn(*controlBar().nextArrow);
    EXPECT_EQ(heading(), "21-27 September 2026");
}

} // namespace

} // namespace kestrin::app
