/*
 * Checks how date ranges intersect, how a month grid is bounded and how `DVDate` applies its
 * static hour shift, repeated for each zone that the macro supplies.
 */
#include "calendarlib/calendar/DVDate.h"
#include "calendarlib/calendar/model/DateRange.h"
#include "support/ScopedTimeZone.h"

namespace kestrin::calendarlib {
namespace {

DateRange hours(int start, int end)
{
    return DateRange(LocalDateTime(2012, 7, 13, start), LocalDateTime(2012, 7, 13, end));
}

class DesktopDatesTest : public ZonedTest {
    // The shift is static, so a value left behind would move the dates of later tests.
    void TearDown() override { DVDate::diffTimezone = 0; }
};
RUN_IN_EVERY_ZONE(DesktopDatesTest);

TEST_P(DesktopDatesTest, AnInstantIsConcurrentWithARangeUnlessItIsThatRangesEnd)
{
    // The plain intersection is the later start with the earlier end, here 11 and 10, so disjoint
    // ranges give a reversed range and not an empty result.
    EXPECT_EQ(hours(9, 10).intersect(hours(11, 12)), hours(11, 10));
    const std::tuple<DateRange, DateRange, std::optional<DateRange>> cases[] = {
        {hours(9, 10), hours(11, 12), {}},
        {hours(9, 10), hours(10, 11), {}},
        {hours(10, 10), hours(9, 10), {}},
        {hours(10, 10), hours(9, 11), hours(10, 10)},
        {hours(10, 10), hours(10, 11), hours(10, 10)},
        {hours(10, 10), hours(10, 10), hours(10, 10)},
    };
    for (const auto& [a, b, common] : cases) {
        EXPECT_EQ(a.getConcurrencyIntersection(b), common);
        EXPECT_EQ(b.getConcurrencyIntersection(a), common);
    }
}

TEST_P(DesktopDatesTest, AMonthGridEndsWithItsLastSecond)
{
    DateRange range;
    range.defineMonthRange(at("2012-09-10 10:30"));
    // 1 September 2012 is a Saturday, so the grid starts on Monday 27 August; the 30th is a Sunday
    // and closes it.
    EXPECT_EQ(range, DateRange(at("2012-08-27"), at("2012-09-30 23:59:59")));
    EXPECT_EQ(CalendarDateUtils::getDateRangeToString(range), "27-30 September 2012");
}

TEST_P(DesktopDatesTest, AWrapperShiftsEachDateThatItTakesInButNoFieldThatIsWritten)
{
    DVDate::diffTimezone = 3;
    DVDate date(2012, 0, 15, 9, 30, 20);
    EXPECT_EQ(date.getDate(), at("2012-01-15 06:30:20"));
    // Copying shifts again: 9:30 became 6:30 on construction, and the copy reads 3.
    EXPECT_EQ(DVDate(date).hours(), 3);
    EXPECT_EQ(DVDate("2012/01/15 09:00").hours(), 6);
    EXPECT_THROW(DVDate("soon"), Error);

    // Day 32 of January rolls over to 1 February, and the hour 8 is stored unshifted.
    date.setDate(32);
    date.setHoursField(8);
    EXPECT_EQ(date.getDate(), at("2012-02-01 08:30:20"));
    // Giving `setHours` the hour alone also clears the minutes and seconds, so 08:30:20 becomes
    // 14:00.
    EXPECT_EQ(date.setHours(14), at("2012-02-01 14:00").time());
}

} // namespace
} // namespace kestrin::calendarlib
