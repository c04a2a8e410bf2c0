/*
 * Checks the date arithmetic and the texts of the mobile date utilities, with most tests repeated
 * in several time zones. The utilities keep the first weekday and the formatters in static state
 * and take their texts from the shared bundles, so a test that changes one of these has to put it
 * back. The fixture does this after each of its tests, and the one test without the fixture does
 * it by hand.
 */
#include "calendarlib/calendarmobile/utils/CalendarDateUtilsMobile.h"

#include "calendarlib/calendar/utils/CalendarDateUtils.h"
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"
#include "runtime/text/TextBundles.h"
#include "support/ScopedTimeZone.h"

namespace kestrin::calendarlib {
namespace {

using Utils = CalendarDateUtilsMobile;

class CalendarDateUtilsTest : public ZonedTest {
protected:
    static void setBundle(TextBundles::Bundle bundle)
    {
        TextBundles::instance().setBundle(TextBundles::instance().locale(), "Calendar", std::move(bundle));
    }

    void TearDown() override
    {
        // The bundle is emptied before the reset, because a reset made while the test's patterns
        // are still in place could take them up again.
        setBundle({});
        Utils::resetFormatters();
        Utils::FIRST_DAY_OF_WEEK = Utils::MONDAY;
    }
};
RUN_IN_EVERY_ZONE(CalendarDateUtilsTest);

TEST_P(CalendarDateUtilsTest, WeeksFollowTheFirstWeekdayOfTheirOwnClass)
{
    const auto sunday = at("2012-08-19 10:45:30");
    // The start and the middle of a week keep the hour of the date but drop its minutes and
    // seconds, while the end is the last second of the last day.
    EXPECT_EQ(Utils::startOfWeek(sunday), at("2012-08-13 10:00"));
    EXPECT_EQ(Utils::middleOfWeek(sunday), at("2012-08-16 10:00"));
    EXPECT_EQ(Utils::endOfWeek(sunday), at("2012-08-19 23:59:59"));
    EXPECT_EQ(Utils::getDateDayIndex(sunday), 6);

    Utils::FIRST_DAY_OF_WEEK = Utils::SUNDAY;
    EXPECT_EQ(Utils::startOfWeek(sunday), at("2012-08-19 10:00"));
    EXPECT_EQ(Utils::getDateDayIndex(sunday), 0);
    // The other utility class has a first weekday of its own, which still is Monday here. Its end
    // of the week keeps the hour instead of going to the end of the day.
    EXPECT_EQ(CalendarDateUtils::startOfWeek(sunday), at("2012-08-13 10:00"));
    EXPECT_EQ(CalendarDateUtils::endOfWeek(sunday), at("2012-08-19 10:00"));
}

// For New York, 13 March 2008 goes back to Sunday 9 March, where the hour from 02:00 is skipped
// and the time becomes 03:00. The middle is three days later and keeps that time, although 02:00
// exists on 12 March.
TEST(CalendarDateUtils, TheMiddleOfAWeekHasTheClockTimeOfTheWeeksFirstDay)
{
    // Each week begins on a Sunday whose clocks go forward at the hour of the date.
    const struct {
        const char* zone;
        const char* date;
        const char* middle;
    } cases[] = {
        {"America/New_York", "2008-03-13 02:30", "2008-03-12 03:00"},
        {"Europe/Berlin", "2008-04-03 02:30", "2008-04-02 03:00"},
        {"America/Santiago", "2008-10-16 00:30", "2008-10-15 01:00"},
    };
    Utils::FIRST_DAY_OF_WEEK = Utils::SUNDAY;
    for (const auto& row : cases) {
        // The zone has to be in force before at() reads the strings of the row, and it is given up
        // at the end of each pass.
        const ScopedTimeZone zone(row.zone);
        EXPECT_EQ(Utils::middleOfWeek(at(row.date)), at(row.middle)) << row.zone;
    }
    Utils::FIRST_DAY_OF_WEEK = Utils::MONDAY;
}

TEST_P(CalendarDateUtilsTest, WritesWithTheBuiltInPatterns)
{
    const auto date = at("2013-01-06 09:05:07");
    // The first date of a range adds its day number alone, even when it lies in another month and
    // year.
    EXPECT_EQ(Utils::getDateRangeToString(DateRangeMobile(at("2012-12-31"), date)), "31-6 January 2013");
    EXPECT_EQ(Utils::getFullDayMonthYearToString(date), "Sunday 6 January 2013");
    EXPECT_EQ(Utils::getMonthAndYearToString(date), "January 2013");
    EXPECT_EQ(Utils::getCompleteDateTimeToString(date), "01/06/2013 09:05 07s 000");
    EXPECT_EQ(Utils::getFullDateAndTimeToEuropeanString(date), "6/01/2013 09:05");
    EXPECT_EQ(Utils::getDayHeaderDateToString(date, Utils::DAY_DATE_MEDIUM_FORMAT), "6 January");
    // The format number 9 gives the bare day of the month.
    EXPECT_EQ(Utils::getDayHeaderDateToString(date, 9), "6");
    EXPECT_EQ(Utils::getDayHeaderDayToStringByDayNumber(Utils::WEDNESDAY, 3), "Wed");
    EXPECT_EQ(Utils::getDayHeaderDayToStringByDayNumber(Utils::WEDNESDAY), "Wednesday");
}

TEST_P(CalendarDateUtilsTest, TakesNewPatternsOnlyAfterAResetButNewNamesAtOnce)
{
    const auto date = at("2013-01-06 09:05");
    // This call makes the formatter use the built-in pattern before the bundle changes. Without it
    // the next check would not show that the old pattern is kept.
    EXPECT_EQ(Utils::getHourToString(date), "09:05");

    setBundle({{"hourFormat", QString("Jh")},
               {"dateFormat", QString()},
               {"dayHeaderDayStrings", QStringList{"So", "Mo"}}});
    EXPECT_EQ(Utils::getHourToString(date), "09:05");
    // Weekday names are read from the bundle on every call and need no reset. The list starts with
    // Sunday, which puts Monday at index 1.
    EXPECT_EQ(Utils::getDayHeaderDayToStringByDayNumber(Utils::MONDAY, 3), "Mo");

    Utils::resetFormatters();
    EXPECT_EQ(Utils::getHourToString(date), "9h");
    EXPECT_EQ(Utils::getFullDateAndTimeToString(date), " 9h");
}

TEST_P(CalendarDateUtilsTest, CutsADayHeaderOnlyWhereTwoCharactersMeet)
{
    // Sunday and Monday in Hindi: each letter but the last of "Monday" bears a vowel sign.
    setBundle(
        {{"dayHeaderDayStrings", QStringList{QString::fromUtf8(u8"\u0930\u0935\u093F\u0935\u093E\u0930"),
                                             QString::fromUtf8(u8"\u0938\u094B\u092E\u0935\u093E\u0930")}}});
    // The length counts characters as a reader sees them, not code units: one character here is a
    // letter with its vowel sign, and three characters take five code units.
    EXPECT_EQ(Utils::getDayHeaderDayToStringByDayNumber(Utils::MONDAY, 1),
              QString::fromUtf8(u8"\u0938\u094B"));
    EXPECT_EQ(Utils::getDayHeaderDayToStringByDayNumber(Utils::MONDAY, 3),
              QString::fromUtf8(u8"\u0938\u094B\u092E\u0935\u093E"));
    // Sunday has four such characters in six code units. A length of 5 therefore keeps the whole
    // name, where a cut after five code units would lose the last letter.
    EXPECT_EQ(Utils::getDayHeaderDayToStringByDayNumber(Utils::SUNDAY, 5),
              QString::fromUtf8(u8"\u0930\u0935\u093F\u0935\u093E\u0930"));
}

} // namespace
} // namespace kestrin::calendarlib
