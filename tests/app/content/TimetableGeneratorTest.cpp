/*
 * Lets the generator fill a list with timetable entries and checks their times, labels and
 * colours, first for a whole school year and then for single weeks and events. The tests are
 * repeated in several time zones, because the entries must keep their clock times where the clocks
 * change during the year. Date arithmetic by named units is checked on its own at the end.
 */
#include "app/content/TimetableGenerator.h"

#include "calendarlib/calendarmobile/model/CalendarObjectSampleMobile.h"
#include "support/ScopedTimeZone.h"

namespace kestrin::app {

namespace {

using calendarlib::CalendarObjectSampleMobile;

class SchoolYear : public ZonedTest {
protected:
    const CalendarObjectSampleMobile& entry(int index) const
    {
        return dynamic_cast<CalendarObjectSampleMobile&>(*items.itemAt(index));
    }

    std::map<QString, int> labelCounts() const
    {
        std::map<QString, int> counts;
        for (int index = 0; index < items.length(); ++index) {
            ++counts[entry(index).label()];
        }
        return counts;
    }

    calendarlib::EntryList items;
    // Declared after `items`, which it is given and fills: members are initialized in the order of
    // their declaration.
    TimetableGenerator generator{schoolTimetable(), items};
};
RUN_IN_EVERY_ZONE(SchoolYear);

TEST_P(SchoolYear, RunsForFortyTwoWeeksOfSchoolDaysThatKeepTheirClockTimes)
{
    generator.addSchoolYear();
    // Stops the test on a wrong count, since the entries up to 1419 are read below.
    ASSERT_EQ(items.length(), 1420);
    EXPECT_EQ(entry(0).startTime(), at("2026-08-17 08:00"));
    EXPECT_EQ(entry(1419).endTime(), at("2027-06-04 15:10"));

    // Starts at 1 because the loop counts a day when it differs from the one before, and the first
    // has none before it.
    int days = 1;
    for (int index = 1; index < items.length(); ++index) {
        const LocalDateTime previousEnd = entry(index - 1).endTime();
        const LocalDateTime start = entry(index).startTime();
        // Entries are in order and do not overlap, but one may start at the moment the last one
        // ends.
        ASSERT_LE(previousEnd, start);
        if (start.dayNumber() != previousEnd.dayNumber()) {
            ++days;
            ASSERT_EQ(std::pair(previousEnd.hours(), previousEnd.minutes()), std::pair(15, 10));
            // This is the clock time, 28,800,000 ms for 08:00, so it also holds on a day with a
            // clock change, when the elapsed time since midnight may differ.
            ASSERT_EQ(start.timeOfDay(), 8 * 3'600'000);
        }
    }
    EXPECT_EQ(days, 42 * 5);

    auto counts = labelCounts();
    EXPECT_EQ(counts["Day Off"], 5 * 5 + 4 + 2);
    EXPECT_EQ(counts["Chapel (Choir)"], 9);
    EXPECT_EQ(counts["Lunch Picnic"], 9);
}

TEST_P(SchoolYear, AnOrdinaryWeekHasEachLetteredPeriodFourTimesInItsOwnColour)
{
    generator.addNormalWeek(at("2026-09-14"), "AAAAA");
    // The whole map is compared, so a label that is not listed here fails the test too.
    const std::map<QString, int> counts{{"X", 4}, {"A", 4}, {"B", 4},      {"C", 4},     {"D", 4},
                                        {"E", 4}, {"F", 4}, {"Chapel", 3}, {"Tutor", 3}, {"Lunch", 5}};
    EXPECT_EQ(labelCounts(), counts);

    const std::map<QString, QRgb> colors{
        {"X", 0x7FFF00}, {"A", 0xDC143C}, {"B", 0x1E90FF},      {"C", 0xFFD700},     {"D", 0xFF8C00},
        {"E", 0xB22222}, {"F", 0x2E8B57}, {"Chapel", 0xFF6347}, {"Tutor", 0xD2691E}, {"Lunch", 0xA9A9A9}};
    for (int index = 0; index < items.length(); ++index) {
        EXPECT_EQ(entry(index).color(), colors.at(entry(index).label()));
    }
}

TEST_P(SchoolYear, ACodeOrAColourThatIsNotListedYieldsNothing)
{
    // One unlisted code, a lower-case letter and an empty text: none may leave even part of a week
    // behind.
    for (const char* codes : {"EECEE", "CCaC", ""}) {
        generator.addNormalWeek(at("2026-09-14"), codes);
    }
    EXPECT_EQ(items.length(), 0);

    // The list is still empty here, so the event becomes entry 0. It is added although its colour
    // number yields no colour.
    generator.addTodayEvent("Trip", at("2026-09-14"), {9, 0}, {10, 0}, 11);
    EXPECT_EQ(entry(0).color(), std::nullopt);
}

TEST_P(SchoolYear, DateAddCarriesOverAndIgnoresAnUnknownUnit)
{
    const LocalDateTime date = at("2026-12-31 23:30");
    EXPECT_EQ(dateAdd("fullYear", 1, date), at("2027-12-31 23:30"));
    // 31 February 2027 does not exist. That month has 28 days, so the three days too many lead to
    // 3 March.
    EXPECT_EQ(dateAdd("month", 2, date), at("2027-03-03 23:30"));
    EXPECT_EQ(dateAdd("date", 120, date), at("2027-04-30 23:30"));
    EXPECT_EQ(dateAdd("hours", 1, date), at("2027-01-01 00:30"));
    EXPECT_EQ(dateAdd("minutes", -31, date), at("2026-12-31 22:59"));
    EXPECT_EQ(dateAdd("seconds", 60, date), dateAdd("milliseconds", 60'000, date));
    EXPECT_EQ(dateAdd("weeks", 1, date), date);
    // The two sides read the clock separately, so they are equal only while the test's clock
    // stands still.
    EXPECT_EQ(dateAdd(), LocalDateTime::now());
}

} // namespace

} // namespace kestrin::app
