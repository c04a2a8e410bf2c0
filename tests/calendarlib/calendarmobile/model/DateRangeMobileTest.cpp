/*
 * Pins down the arithmetic of DateRangeMobile: lengths, overlap, calendar ranges, merging and
 * moving. Tests build ranges through august(), or let a define method overwrite a range, and
 * compare exact bounds. Two conventions matter throughout: an end at midnight adds no day to the
 * length, and a defined day, week or month ends at 23:59:59 of its last day.
 */
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"

#include "support/ScopedTimeZone.h"

namespace kestrin::calendarlib {
namespace {

/// A range in August 2012, whose 13th is a Monday, from texts such as "13 09:00".
DateRangeMobile august(const QString& start, const QString& end)
{
    return DateRangeMobile(at("2012-08-" + start), at("2012-08-" + end));
}

using DateRangeMobileTest = ZonedTest;
RUN_IN_EVERY_ZONE(DateRangeMobileTest);

TEST_P(DateRangeMobileTest, AnEndAtMidnightClosesTheDayBefore)
{
    // The second row has 0 hours on its last day because it ends at the first instant of the 14th;
    // the third is split at midnight into 2 and 3 hours.
    const struct {
        DateRangeMobile range;
        int days;
        double hours, firstDayHours, lastDayHours;
    } cases[] = {
        {august("13 10:00", "13 11:30"), 1, 1.5, 1.5, 1.5},
        {august("13", "14"), 1, 24, 24, 0},
        {august("13 22:00", "14 03:00"), 2, 5, 2, 3},
        {august("13", "13"), 0, 0, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.range.toString().toStdString());
        EXPECT_EQ(row.range.getDurationInDays(), row.days);
        EXPECT_EQ(row.range.getDurationInHours(), row.hours);
        EXPECT_EQ(row.range.getDurationInHours(true), row.firstDayHours);
        EXPECT_EQ(row.range.getDurationInHours(false, true), row.lastDayHours);
    }
    // The second argument replaces the end, and one minute into the 16th is enough to make it a
    // fourth day.
    EXPECT_EQ(august("13", "14").getDurationInDays({}, at("2012-08-16 00:01")), 4);
}

TEST_P(DateRangeMobileTest, ContainsWholeDays)
{
    const auto range = august("13 09:00", "14");
    // Only dates are compared here, so the midnight before the 09:00 start is inside; the flag
    // shuts out the day on which a midnight end falls. containsRange() does look at the times.
    EXPECT_TRUE(range.contains(at("2012-08-13")));
    EXPECT_TRUE(range.contains(at("2012-08-14")));
    EXPECT_FALSE(range.contains(at("2012-08-14"), true));
    EXPECT_FALSE(range.contains(at("2012-08-15")));
    EXPECT_FALSE(range.containsRange(august("13 08:00", "13 10:00")));
    EXPECT_TRUE(range.containsRange(range));
}

TEST_P(DateRangeMobileTest, RangesThatTouchIntersectButAreNotConcurrent)
{
    const auto instant = august("13 10:00", "13 10:00");
    const auto before = august("13 09:00", "13 10:00");
    const auto after = august("13 10:00", "13 11:00");
    const auto around = august("13 09:30", "13 12:00");
    EXPECT_EQ(before.intersect(after), instant);
    EXPECT_EQ(before.getConcurrencyIntersection(after), std::nullopt);
    EXPECT_EQ(before.getConcurrencyIntersection(around), august("13 09:30", "13 10:00"));
    // An instant is concurrent with an equal instant, but not with a longer range around it.
    EXPECT_EQ(instant.getConcurrencyIntersection(instant), instant);
    EXPECT_EQ(instant.getConcurrencyIntersection(around), std::nullopt);

    // The order of the two matters: an argument that ends at the midnight where the receiver
    // starts does not meet it, while the reverse call gives an empty range at that midnight.
    EXPECT_EQ(august("13", "19").intersect(august("12", "13")), std::nullopt);
    EXPECT_EQ(august("12", "13").intersect(august("13", "19")), august("13", "13"));
}

TEST_P(DateRangeMobileTest, DefinedRangesHoldWholeDaysOnEveryDayOfAYear)
{
    DateRangeMobile range;
    for (int day = 1; day <= 365; ++day) {
        const LocalDateTime date(2013, 0, day);
        range.defineDayRange(date.endOfDay());
        ASSERT_EQ(range, DateRangeMobile(date, LocalDateTime(2013, 0, day + 1).plusMilliseconds(-1000)));

        range.defineWeekRange(date);
        // Day 10 gives 10 - 3 = 7, and days 1 to 6 give 0, which rolls back to 31 December 2012.
        const int monday = day - day % 7; // 7 January was a Monday
        ASSERT_EQ(range.start(), LocalDateTime(2013, 0, monday));
        ASSERT_EQ(range.end(), LocalDateTime(2013, 0, monday + 7).plusMilliseconds(-1000));
        ASSERT_EQ(range.getDurationInDays(), 7);
    }
}

TEST_P(DateRangeMobileTest, AMonthGridHasFourToSixWeeks)
{
    // February 2010 starts on a Monday and fills exactly four weeks; December 2012 starts on a
    // Saturday and borrows days from November and January.
    const struct {
        const char *date, *start, *end;
        int weeks, months;
    } cases[] = {
        {"2010-02-14", "2010-02-01", "2010-02-28 23:59:59", 4, 1},
        {"2012-09-30 18:00", "2012-08-27", "2012-09-30 23:59:59", 5, 2},
        {"2012-12-01", "2012-11-26", "2013-01-06 23:59:59", 6, 3},
    };
    DateRangeMobile range;
    for (const auto& row : cases) {
        range.defineMonthRange(at(row.date));
        EXPECT_EQ(range, DateRangeMobile(at(row.start), at(row.end))) << row.date;
        EXPECT_EQ(range.rangeWeekSpan(), row.weeks) << row.date;
        EXPECT_EQ(range.rangeMonthSpan(), row.months) << row.date;
    }
    // Wednesday to the next Tuesday is less than seven days but touches two weeks.
    EXPECT_EQ(august("15", "21 10:00").rangeWeekSpan(), 2);
    range.defineYearRange(at("2012-08-15"));
    EXPECT_EQ(range.toString(), "01/01/2012 00:00 -- 12/31/2012 23:59");
}

TEST_P(DateRangeMobileTest, MergesUntilNoTwoRangesMeet)
{
    const auto list = std::make_shared<DateRangeMobile::List>(
        std::vector{august("13 09:00", "13 10:00"), august("20", "21"), august("13 09:30", "13 11:00"),
                    august("13 11:00", "13 12:00")});
    // The ranges of the 13th join as a chain, and touching at 11:00 is enough to join.
    EXPECT_THAT(DateRangeMobile::mergeRanges(list)->items(),
                testing::ElementsAre(august("13 09:00", "13 12:00"), august("20", "21")));
    EXPECT_EQ(list->length(), 4);
}

TEST_P(DateRangeMobileTest, MovesAndCopesWithAMissingDate)
{
    auto range = august("13 09:00", "13 10:00");
    range.moveTo(at("2012-08-20 23:30"));
    EXPECT_EQ(range, august("20 23:30", "21 00:30"));

    // A missing start leaves the range open on that side: it can still be intersected, bounded by
    // its end, but its length raises an error.
    range.startDate.reset();
    EXPECT_TRUE(range.valid());
    EXPECT_EQ(range.rangeWeekSpan(), 0);
    EXPECT_EQ(range.getPertinentDate(), at("2012-08-21 00:30"));
    EXPECT_EQ(august("13", "25").intersect(range), august("13", "21 00:30"));
    EXPECT_THROW(range.getDurationInDays(), Error);
}

} // namespace
} // namespace kestrin::calendarlib
