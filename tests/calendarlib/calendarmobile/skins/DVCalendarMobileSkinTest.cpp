/*
 * Checks the outer frame of the calendar: where its bars and views stand, what the title and the
 * weekday headings say, and how the pictures of a transition move. The tests change the calendar
 * through setters or taps, settle it and read the skins back through the fixture's accessors. A
 * transition is caught midway by advancing the clock instead of settling. The last test needs no
 * calendar and measures the triangle of an arrow.
 */
#include "calendarlib/calendarmobile/skins/DVCalendarMobileSkin.h"

#include "../CalendarTest.h"
#include "calendarlib/calendarmobile/skins/CalendarControlBarMobileSkin.h"
#include "calendarlib/calendarmobile/skins/DayBarMobileSkin.h"
#include "runtime/display/Bitmap.h"
#include "runtime/text/TextBundles.h"

namespace kestrin::calendarlib {

namespace {

class CalendarFrame : public CalendarTest {
protected:
    CalendarFrame() { settle(); }

    DVCalendarMobileSkin& skin() const { return skinOf<DVCalendarMobileSkin>(*calendar); }
    QString title() const
    {
        return skinOf<CalendarControlBarMobileSkin>(*skin().controlBar).dateLabel->text();
    }

    QString headings() const
    {
        QStringList texts;
        for (const auto& label : skinOf<DayBarMobileSkin>(*skin().dayBar).dayLabels) {
            texts << label->text();
        }
        return texts.join(' ');
    }
};
RUN_IN_EVERY_ZONE(CalendarFrame);

TEST_P(CalendarFrame, StacksTheBarsThatAreShownAboveTheViews)
{
    calendar->setStyle({{"borderThickness", 2}});
    calendar->setSize({320, 480});
    settle();
    // The border takes 2 pixels on each side, so the control bar is 320 - 4 = 316 wide, the day
    // bar follows at 2 + 40, and the views fill the height from 62 to 478. The day bar is indented
    // by 50.
    EXPECT_EQ(placeOf(*skin().controlBar), QRectF(2, 2, 316, 40));
    EXPECT_EQ(placeOf(*skin().dayBar), QRectF(52, 42, 265, 20));
    EXPECT_EQ(placeOf(*skin().viewsGroup), QRectF(2, 62, 315, 416));
    EXPECT_EQ(placeOf(*skinOf<CalendarControlBarMobileSkin>(*skin().controlBar).nextArrow),
              QRectF(276, 5, 30, 30));

    show(DisplayMode::Day, "2012-08-15");
    // Day mode has no day bar, so the views move up by its 20 pixels and grow by as many.
    EXPECT_EQ(placeOf(*skin().viewsGroup), QRectF(2, 42, 315, 436));

    calendar->setControlBarVisible(false);
    calendar->setWeekBarVisible(false);
    show(DisplayMode::Month, "2012-08-15");
    // With the week bar hidden the indent goes as well: 265 + 50 = 315.
    EXPECT_EQ(placeOf(*skin().dayBar), QRectF(2, 2, 315, 20));
}

TEST_P(CalendarFrame, NamesTheDaysOnShow)
{
    // This point lies on the next arrow and (25, 20) on the previous one. Two steps from the week
    // of 13 August reach a week that ends in September, and the title names the month of the last
    // day alone.
    tap({445, 20});
    tap({445, 20});
    EXPECT_EQ(title(), "27-2 September 2012");
    EXPECT_EQ(headings(), "M27 T28 W29 T30 F31 S1 S2");

    show(DisplayMode::Day, "2012-08-14");
    tap({25, 20});
    EXPECT_EQ(title(), "Monday 13 August 2012");

    calendar->setFirstDayOfWeek(DateArithmetic::SUNDAY);
    show(DisplayMode::Month, "2012-08-14");
    EXPECT_EQ(title(), "August 2012");
    EXPECT_EQ(headings(), "Sun Mon Tue Wed Thu Fri Sat");
}

TEST_P(CalendarFrame, FollowsAChangeOfTheLocalisedTexts)
{
    TextBundles& bundles = TextBundles::instance();
    // The day names start with Sunday, so the week from Monday the 13th begins with "b" and ends
    // with "a".
    bundles.setBundle(bundles.locale(), "Calendar",
                      {{"dateRangeSecondDateFormat", " to D MMM"},
                       {"dayHeaderDayStrings", QString("a b c d e f g").split(' ')}});
    settle();
    EXPECT_EQ(title(), "13 to 19 Aug");
    EXPECT_EQ(headings(), "b13 c14 d15 e16 f17 g18 a19");
    // The bundles are a singleton, so texts left here would reach later tests.
    bundles.setBundle(bundles.locale(), "Calendar", {});
}

TEST_P(CalendarFrame, AWeekdayHeadingOpensItsDayInWeekModeOnly)
{
    driver.press({260, 50});
    clock.advanceFrames();
    // The day bar starts at x = 50 with 60 pixels a day, so the heading of Thursday covers 230 to
    // 290 and this is its upper left corner.
    EXPECT_EQ(driver.colorAt({231, 41}), SELECTION_COLOR);
    driver.release({260, 50});
    settle();
    EXPECT_EQ(takeReports(), "dayClick 08-16 00:00 08-16 00:00 -1");
    EXPECT_EQ(shownDays(), "2012-08-16 2012-08-16");

    show(DisplayMode::Month, "2012-08-16");
    tap({260, 50});
    EXPECT_EQ(takeReports(), "");
}

TEST_P(CalendarFrame, SlidesFromAPictureOfTheOldRangeToOneOfTheNew)
{
    add("2012-08-13 01:00", "2012-08-13 03:00")->setColor(0xFF0000);
    add("2012-08-20 01:00", "2012-08-20 03:00")->setColor(0x0000FF);
    calendar->setTransitionEnabled(true);
    settle();
    // Both references are taken once and read during two transitions, which relies on the manager
    // keeping the same two bitmaps.
    const Bitmap& source = skin().transitionManager->transitionSourceImage();
    const Bitmap& destination = skin().transitionManager->transitionDestImage();

    calendar->next();
    clock.advance(250);
    // Both entries stand at the same weekday and hours, one week apart, so one pixel tells the two
    // pictures apart by colour.
    EXPECT_EQ(source.image().pixel(80, 110) & RGB_MASK, 0xFF0000);
    EXPECT_EQ(destination.image().pixel(80, 110) & RGB_MASK, 0x0000FF);
    EXPECT_THAT(source.x(), testing::AllOf(testing::Lt(-100), testing::Gt(-450)));
    EXPECT_EQ(destination.x(), source.x() + 470);

    // Going back starts while the first slide is still under way. The old picture now leaves to
    // the right and the new one follows from the left, one width of 470 behind.
    calendar->previous();
    clock.advance(250);
    EXPECT_GT(source.x(), 100);
    EXPECT_EQ(destination.x(), source.x() - 470);
    settle();
    EXPECT_FALSE(skin().transitionGroup->isVisible());
    EXPECT_EQ(driver.colorAt({80, 170}), 0xFF0000);
}

TEST_P(CalendarFrame, FadesOrDoesNothingByTheConfigurationThatTheSkinFound)
{
    // The skin keeps the configuration it found first. The later changes are made to that object,
    // although the calendar has been given another, and they still decide the transition.
    const auto config = calendar->transitionConfig();
    calendar->setTransitionConfig(std::make_shared<TransitionConfig>());
    calendar->next();
    EXPECT_FALSE(skin().transitionGroup->isVisible());

    calendar->setTransitionEnabled(true);
    config->setTransitionPreviousNextType(TransitionConfig::NONE);
    calendar->next();
    EXPECT_FALSE(skin().transitionGroup->isVisible());

    config->setTransitionPreviousNextType(TransitionConfig::FADE);
    calendar->next();
    clock.advance(250);
    const Bitmap& destination = skin().transitionManager->transitionDestImage();
    EXPECT_EQ(destination.x(), 0);
    // The range from 0.3 to 0.9 accepts a fade that has begun and is not finished.
    EXPECT_THAT(destination.alpha(), testing::DoubleNear(0.6, 0.3));
}

TEST(Arrow, FitsAnEquilateralTriangleIntoItsBox)
{
    // The triangle is as large as the tighter side allows. In a 20 x 20 box the height is 20 *
    // 0.866 = 17.32, so the base of RIGHT stands at 20 - 17.32 = 2.68. For TOP the height of 20 is
    // the limit: half a side is 11.55, and 15 - 11.55 = 3.45.
    const struct {
        Arrow::Orientation orientation;
        QSizeF box;
        double inset;
        QPointF tip;
        QPointF baseCorner;
    } cases[] = {
        {Arrow::RIGHT, {20, 20}, 0, {20, 10}, {2.68, 0}},
        {Arrow::LEFT, {20, 20}, 1, {1, 10}, {16.32, 1}},
        {Arrow::TOP, {30, 20}, 0, {15, 0}, {3.45, 20}},
        {Arrow::BOTTOM, {20, 30}, 0, {10, 30}, {0, 12.68}},
    };
    for (const auto& each : cases) {
        const QPolygonF corners = Arrow::triangle(each.orientation, each.box, each.inset);
        // The tip must be the first corner and match exactly, while the base corner is given to
        // two decimals and so gets a tolerance.
        EXPECT_EQ(corners[0], each.tip);
        EXPECT_LT((corners[1] - each.baseCorner).manhattanLength(), 0.01) << each.orientation;
    }
}

} // namespace

} // namespace kestrin::calendarlib
