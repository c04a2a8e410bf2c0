/*
 * Checks the conversion between instants and the fields of a local clock, above all where clocks
 * change. The parameterized tests hold in each zone they are run in, while the others set a zone
 * of their own and compare with instants written in universal time. The zone has to be set before
 * a value is built, since the local texts do not name one.
 */
#include "runtime/time/LocalDateTime.h"

#include "support/ScopedTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <climits>

namespace kestrin {
namespace {

constexpr qint64 HOUR = 3'600'000;

// Reads the text as universal time, which the added Z tells Qt, so the expected instant does not
// depend on the local zone.
LocalDateTime universal(const QString& text)
{
    return LocalDateTime::fromTime(QDateTime::fromString(text + "Z", Qt::ISODate).toMSecsSinceEpoch());
}

using LocalFields = ZonedTest;
RUN_IN_EVERY_ZONE(LocalFields);

TEST_P(LocalFields, AgreeWithQtThroughAYear)
{
    const QTimeZone zone(GetParam());
    // The odd step moves through all hours of the day and varies minutes, seconds and
    // milliseconds, with about 1,250 samples in the year.
    for (auto value = at("2013-01-01"); value < at("2014-01-01");
         value = value.plusMilliseconds(7 * HOUR + 61'001)) {
        const QDateTime expected = QDateTime::fromMSecsSinceEpoch(value.time(), zone);
        const QDate date(value.fullYear(), value.month() + 1, value.date());
        ASSERT_EQ(date, expected.date());
        // Qt counts Sunday as 7 and day() as 0, hence the remainder.
        ASSERT_EQ(value.day(), date.dayOfWeek() % 7);
        ASSERT_EQ(QTime(value.hours(), value.minutes(), value.seconds(), value.milliseconds()),
                  expected.time());
    }
}

TEST_P(LocalFields, CarryIntoTheLargerOnes)
{
    const auto changed = [](auto change) {
        LocalDateTime value = at("2012-01-31 10:20:30");
        change(value);
        return value;
    };
    EXPECT_EQ(changed([](auto& value) { value.setDate(0); }), at("2011-12-31 10:20:30"));
    EXPECT_EQ(changed([](auto& value) { value.setDate(32); }), at("2012-02-01 10:20:30"));
    // February 2012 has 29 days, so its 31st is two days further on, March 2.
    EXPECT_EQ(changed([](auto& value) { value.setMonth(1); }), at("2012-03-02 10:20:30"));
    EXPECT_EQ(changed([](auto& value) { value.setMonth(12); }), at("2013-01-31 10:20:30"));
    EXPECT_EQ(changed([](auto& value) { value.setMonth(-1); }), at("2011-12-31 10:20:30"));
    EXPECT_EQ(changed([](auto& value) { value.setFullYear(1960); }), at("1960-01-31 10:20:30"));
    EXPECT_EQ(changed([](auto& value) { value.setHours(24); }), at("2012-02-01 00:20:30"));
    EXPECT_EQ(changed([](auto& value) { value.setMinutes(-1, 0); }), at("2012-01-31 09:59:00"));
    EXPECT_EQ(changed([](auto& value) { value.setSeconds(60); }), at("2012-01-31 10:21:00"));
    EXPECT_EQ(changed([](auto& value) { value.setMilliseconds(2000); }), at("2012-01-31 10:20:32"));
    // Days are added on the calendar: the clock still shows 10:20 even if summer time began in
    // between.
    EXPECT_EQ(at("2013-01-15 10:20").plusDays(181), at("2013-07-15 10:20"));
}

TEST_P(LocalFields, StayInOrderAtAbsurdValues)
{
    // A sum that wrapped around would land on the wrong side of the calendar.
    EXPECT_GT(LocalDateTime(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX).fullYear(), 20'000);
    EXPECT_LT(LocalDateTime(INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN).fullYear(), -20'000);
    EXPECT_GT(at("2012-01-01").plusMilliseconds(LLONG_MAX).fullYear(), 20'000);
}

TEST(LocalDateTime, ASkippedTimeMovesForwardAndARepeatedOneIsTheFirst)
{
    // A skipped time is read with the offset from before the change: 02:30 in New York at -5 hours
    // is 07:30 universal time, which the clock shows as 03:30. A repeated 01:30 is read with the
    // summer offset of -4, giving 05:30.
    const struct {
        const char* zone;
        const char* local;
        const char* instant;
    } cases[] = {
        {"America/New_York", "2013-03-10 02:30", "2013-03-10T07:30"},
        {"America/New_York", "2013-03-10 03:00", "2013-03-10T07:00"},
        {"America/New_York", "2013-11-03 01:30", "2013-11-03T05:30"},
        {"America/New_York", "2013-11-03 02:00", "2013-11-03T07:00"},
        {"Europe/Berlin", "2013-03-31 02:30", "2013-03-31T01:30"},
        {"Europe/Berlin", "2013-10-27 02:30", "2013-10-27T00:30"},
        {"America/Santiago", "2013-09-08 00:00", "2013-09-08T04:00"},
    };
    for (const auto& row : cases) {
        const ScopedTimeZone zone(row.zone);
        EXPECT_EQ(at(row.local), universal(row.instant)) << row.zone << ' ' << row.local;
    }
}

TEST(LocalDateTime, WritingAFieldStaysInTheSecondOfARepeatedHour)
{
    const ScopedTimeZone zone("America/New_York");
    LocalDateTime value = universal("2013-11-03T06:30:45");
    // The value is 01:30:45 on the second pass. Building it anew from its fields would move it
    // back an hour, to 05:30.
    value.setSeconds(0);
    EXPECT_EQ(value, universal("2013-11-03T06:30"));
}

TEST(LocalDateTime, AWrittenClockTimeThatRepeatsIsItsFirstPassUnlessTheClockTimeStays)
{
    // Writing another hour or minute picks the first pass, even from within the second: 01:30 at
    // 06:30 universal time becomes 01:15 at 05:15. Writing the same 01:30, or only another date,
    // keeps the offset and so the second pass.
    const struct {
        const char* zone;
        const char* from;
        void (*write)(LocalDateTime&);
        const char* instant;
    } cases[] = {
        {"America/Havana", "2010-10-31T20:00", [](auto& value) { value.setHours(0, 0); }, "2010-10-31T04:00"},
        {"America/Havana", "2010-10-31T20:00", [](auto& value) { value.setHours(0); }, "2010-10-31T04:00"},
        {"America/New_York", "2013-11-03T06:30", [](auto& value) { value.setMinutes(15); },
         "2013-11-03T05:15"},
        {"America/New_York", "2013-11-03T12:00", [](auto& value) { value.setHours(1, 30); },
         "2013-11-03T05:30"},
        {"America/New_York", "2013-11-03T06:30", [](auto& value) { value.setHours(1, 30); },
         "2013-11-03T06:30"},
        {"America/New_York", "2013-11-10T06:30", [](auto& value) { value.setDate(3); }, "2013-11-03T06:30"},
    };
    for (const auto& row : cases) {
        const ScopedTimeZone zone(row.zone);
        LocalDateTime value = universal(row.from);
        row.write(value);
        EXPECT_EQ(value, universal(row.instant)) << row.zone << ' ' << row.from;
    }
}

TEST(LocalDateTime, ADayKeepsAllItsHoursWhereClocksChangeAtMidnight)
{
    const ScopedTimeZone zone("America/Santiago");
    // The end of a day is its last full second, so 1000 ms are added to reach the next day.
    const auto length = [](LocalDateTime day) { return day.endOfDay() - day.startOfDay() + 1000; };
    EXPECT_EQ(at("2013-09-08 12:00").startOfDay().hours(), 1);
    EXPECT_EQ(length(at("2013-09-08 12:00")), 23 * HOUR);
    // At midnight the clock went back to 23:00, so the end of this day lies in the second pass of
    // that hour.
    EXPECT_EQ(length(at("2013-04-27 12:00")), 25 * HOUR);
}

} // namespace
} // namespace kestrin
