/*
 * Checks the calendar rules behind day counts, week numbers, comparisons and month steps. Inputs
 * and expected results are both built as local clock times, mostly through at(), so the same
 * figures have to hold in whichever zone a run sets. No test hands state to another.
 */
#include "calendarlib/dates/DateArithmetic.h"

#include "support/ScopedTimeZone.h"

namespace kestrin::calendarlib {
namespace {

using Dates = DateArithmetic;
using DateArithmeticTest = ZonedTest;
RUN_IN_EVERY_ZONE(DateArithmeticTest);

TEST_P(DateArithmeticTest, EveryDayOfAYearCountsAsOneAndOpensWithAClosingMinute)
{
    for (int day = 0; day < 366; ++day) {
        // Months count from zero and days past a month's end roll over: day 59 asks for 60 January
        // and gets 29 February 2012.
        const LocalDateTime start(2012, 0, 1 + day);
        // Calendar days count, not spans of 24 hours: midnight on 2 January is one minute after
        // the second argument and still gives 1.
        ASSERT_EQ(Dates::getDaysDifference(start, at("2012-01-01 23:59")), day);
        ASSERT_EQ(Dates::getDaysDifference(at("2012-01-01"), start.endOfDay()), -day);
        ASSERT_TRUE(Dates::isSpecialFullDayDate(start.plusMilliseconds(59'999))) << day;
        ASSERT_FALSE(Dates::isSpecialFullDayDate(start.plusMilliseconds(60'000))) << day;
    }
}

TEST_P(DateArithmeticTest, WeeksBelongToTheYearOfTheirThursday)
{
    // 2008-12-29 is a Monday whose Thursday is 1 January 2009, hence week 1, while Sunday
    // 2012-01-01 still belongs to the last week of 2011.
    const std::pair<const char*, int> cases[] = {{"2015-12-31", 53},
                                                 {"2016-01-03 23:59", 53},
                                                 {"2016-01-04", 1},
                                                 {"2008-12-29", 1},
                                                 {"2012-01-01", 52}};
    for (const auto& [date, week] : cases) {
        EXPECT_EQ(Dates::getWeekNumber(at(date)), week) << date;
    }
}

TEST_P(DateArithmeticTest, ComparesByInstantOrByDay)
{
    const auto morning = at("2012-08-15");
    const auto night = at("2012-08-15 23:59");
    EXPECT_EQ(Dates::compareDates(night, morning), 1);
    EXPECT_EQ(Dates::compareDates(night, morning, true), 0);
    // An empty date sorts before a real one and equals another empty one, yet two empty dates are
    // not the same day.
    EXPECT_EQ(Dates::compareDates({}, morning), -1);
    EXPECT_EQ(Dates::compareDates({}, {}), 0);

    EXPECT_TRUE(Dates::isSameDay(morning, night));
    EXPECT_FALSE(Dates::isSameDay({}, {}));
    EXPECT_FALSE(Dates::isSameDay(morning, at("2012-09-15")));
    EXPECT_FALSE(Dates::isSameDay(night, at("2012-08-16")));
    // The flag lets the following day pass too, but only within one month.
    EXPECT_TRUE(Dates::isSameDay(night, at("2012-08-16"), true));
    EXPECT_FALSE(Dates::isSameDay(at("2012-08-31 10:00"), at("2012-09-01"), true));
    EXPECT_FALSE(Dates::isSameMonth(morning, at("2013-08-15")));
    EXPECT_TRUE(Dates::isTommorow(at("2013-01-01"), at("2012-12-31 23:00")));
}

TEST_P(DateArithmeticTest, StepsThroughMonthsAndYearsKeepingTheClockTime)
{
    EXPECT_EQ(Dates::getLastDayOfMonth(at("2012-02-10 10:30")), at("2012-02-29 10:30"));
    EXPECT_EQ(Dates::getNextMonthDate(at("2013-01-31 10:30")), at("2013-02-28 10:30"));
    EXPECT_EQ(Dates::getNextMonthDate(at("2012-12-15 10:30")), at("2013-01-15 10:30"));
    // The step is seven days: 24 + 7 is still in August, 25 + 7 is not.
    EXPECT_EQ(Dates::getNextSameDateInMonth(at("2012-08-24")), at("2012-08-31"));
    EXPECT_EQ(Dates::getNextSameDateInMonth(at("2012-08-25")), std::nullopt);
    // The result is the first January day in week 1: Thursday 1 January 2015 qualifies, Friday 1
    // January 2016 gives way to Monday the 4th.
    EXPECT_EQ(Dates::getFirstDayOfYear(at("2015-06-01 08:00")), at("2015-01-01 08:00"));
    EXPECT_EQ(Dates::getFirstDayOfYear(at("2016-06-01 08:00")), at("2016-01-04 08:00"));
    EXPECT_EQ(Dates::getFirstDayOfYear(at("2012-06-01 08:00")), at("2012-01-02 08:00"));

    auto date = at("2012-08-15 10:20:59").plusMilliseconds(999);
    Dates::removeSecondsAndMilliseconds(date);
    EXPECT_EQ(date, at("2012-08-15 10:20"));
}

} // namespace
} // namespace kestrin::calendarlib
