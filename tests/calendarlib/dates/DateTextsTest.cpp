/*
 * Checks how texts become dates and how durations become text. The parsing tests run as zoned
 * tests because a text without an offset means local time, while one with an offset names a fixed
 * instant. Unreadable input is expected to come back as an empty optional, not as an exception or
 * a default date. The duration test needs no zone and is a plain test.
 */
#include "calendarlib/dates/DateTexts.h"

#include "support/ScopedTimeZone.h"

namespace kestrin::calendarlib {
namespace {

using DateTextsTest = ZonedTest;
RUN_IN_EVERY_ZONE(DateTextsTest);

TEST_P(DateTextsTest, ReadsIsoDatesInTheirZone)
{
    const auto noon = LocalDateTime::fromTime(1'345'032'000'000); // 15 August 2012 12:00 universal time
    // Offsets are taken off to reach the instant: 07:00 at -05:00 and 17:30 at +0530 are both noon
    // universal time. Digits beyond milliseconds are cut, so .123456 adds 123.
    const std::pair<const char*, OptionalDate> cases[] = {
        {"2012-08-15T12:00:00Z", noon},
        {"2012-08-15T12:00:00.25Z", noon.plusMilliseconds(250)},
        {"2012-08-15T07:00:00-05:00", noon},
        {"2012-08-15T17:30:00.123456+0530", noon.plusMilliseconds(123)},
        {"2012-08-15T12:00:00", LocalDateTime(2012, 7, 15, 12)},
        {"2012-08-15", LocalDateTime(2012, 7, 15)},
        {"2012-02-30", {}},
        {"2012-xx-15T12:00", {}},
        {"", {}},
    };
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(DateTexts::isoToDate(text), date) << text;
    }
}

TEST_P(DateTextsTest, ReadsClockTimesInBothForms)
{
    // Bare digits split from the right into pairs, so 930 is 9:30 and 143015 is 14:30:15; one or
    // two digits are hours alone.
    const std::pair<const char*, const char*> cases[] = {
        {"2:30 pm", "14:30"}, {"12a", "0:00"},        {"12PM", "12:00"},       {"3", "3:00"},
        {"930", "9:30"},      {"143015", "14:30:15"}, {"09:05:07", "9:05:07"}, {"24", "24:00"}};
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(DateTexts::parseTime(text), at(QString("2000-01-01 ") + time)) << text;
    }
    // The flag moves early hours without an am or pm mark to the afternoon: 6:15 becomes 18:15,
    // but 7:15 stays in the morning.
    EXPECT_EQ(DateTexts::parseTime("6:15", true), at("2000-01-01 18:15"));
    EXPECT_EQ(DateTexts::parseTime("7:15", true), at("2000-01-01 07:15"));
    for (const char* text : {"", "25", "13pm", "9:60", "noon"}) {
        EXPECT_EQ(DateTexts::parseTime(text), std::nullopt) << text;
    }
}

TEST_P(DateTextsTest, ReadsEuropeanDatesOnlyFromNumbers)
{
    EXPECT_EQ(DateTexts::EuropeanStringToDate("15/8/2012"), at("2012-08-15"));
    EXPECT_EQ(DateTexts::EuropeanStringToDate("15/08/2012 10:30"), at("2012-08-15 10:30"));
    EXPECT_EQ(DateTexts::EuropeanStringToDate("15/08/2012 10:30:15"), at("2012-08-15 10:30:15"));
    // A time needs at least hours and minutes, and month names are refused.
    for (const char* text : {"", "15/08", "15/08/2012 10", "15/Aug/2012", "15/08/2012 ten:30"}) {
        EXPECT_EQ(DateTexts::EuropeanStringToDate(text), std::nullopt) << text;
    }
}

TEST(DateTexts, WritesDurations)
{
    // 3725 is 3600 + 2 * 60 + 5. The flag drops the seconds, and leading units that are zero are
    // left out.
    EXPECT_EQ(DateTexts::convertTimeInSecondsToString(3725), "1h02mn05s");
    EXPECT_EQ(DateTexts::convertTimeInSecondsToString(3725, true), "1h02mn");
    EXPECT_EQ(DateTexts::convertTimeInSecondsToString(65), "1mn05s");
    EXPECT_EQ(DateTexts::convertTimeInSecondsToString(5.5), "05.5s");
    EXPECT_EQ(DateTexts::convertTimeInSecondsToMinutesSecondsString(65), "01:05");
    // Minutes do not carry over into hours here.
    EXPECT_EQ(DateTexts::convertTimeInSecondsToMinutesSecondsString(3600), "60:00");
}

} // namespace
} // namespace kestrin::calendarlib
