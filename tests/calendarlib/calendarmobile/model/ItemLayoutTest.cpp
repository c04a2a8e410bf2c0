/*
 * Checks the layout of month bars, all-day bars and timed blocks, whose functions write their
 * results into the items they are given. Small cases are compared as tables through bars() and
 * slotsOf(); random timed blocks are compared pair by pair with a model of their own. That model
 * uses two kinds of overlap, elapsed time and rows by the clock, which differ where an hour is
 * repeated.
 */
#include "calendarlib/calendarmobile/model/ItemLayout.h"

#include "support/ScopedTimeZone.h"

#include <random>

namespace kestrin::calendarlib {
namespace {

using testing::ElementsAre;
using Bar = std::array<int, 4>; // day, week, days, row

ItemPtr item(LocalDateTime start, LocalDateTime end, int column = 0)
{
    auto made = std::make_shared<CalendarItemMobile>();
    made->setDateRange(DateRangeMobile(start, end));
    made->column = column;
    return made;
}

ItemPtr item(const QString& start, const QString& end)
{
    return item(at("2012-" + start), at("2012-" + end));
}

std::vector<Bar> bars(const ItemList& items)
{
    std::vector<Bar> result;
    for (const ItemPtr& bar : items) {
        result.push_back({bar->dayIndex, bar->weekIndex, bar->dayCount, bar->rowIndex});
    }
    return result;
}

/// Lays out the blocks and gives each one's position and lanes: "1/2 2/2".
QString slotsOf(const ItemList& items)
{
    layOutTimedBlocks(items, false);
    QStringList slots;
    for (const ItemPtr& block : items) {
        // sizeFactor is a block's share of the width, so its inverse is the divisor: position 2
        // with a third of the width gives "2/3".
        slots << QString("%1/%2")
                     .arg(block->intersectionList.position)
                     .arg(1 / block->intersectionList.sizeFactor);
    }
    return slots.join(' ');
}

/// Lays out times of one day such as "9:00-10:00 9:30-11:00".
QString slotsOf(const QString& times)
{
    ItemList items;
    for (const QString& block : times.split(' ')) {
        items.push_back(item("08-13 " + block.section('-', 0, 0), "08-13 " + block.section('-', 1)));
    }
    return slotsOf(items);
}

/// Sorted blocks of positive length in two columns, around the days on which the zones' clocks change.
ItemList randomBlocks(std::mt19937& random)
{
    const LocalDateTime days[] = {at("2013-03-09 18:00"), at("2013-03-30 18:00"), at("2013-09-07 18:00"),
                                  at("2013-11-02 18:00"), at("2013-10-26 18:00"), at("2013-04-27 18:00")};
    // Gives 1 to most quarters of an hour, so blocks start up to 12 hours after 18:00 and last up
    // to 3, which takes them across midnight and the hours after it.
    const auto quarters = [&](int most) { return qint64(random() % most + 1) * 15 * 60'000; };
    ItemList items(random() % 40);
    for (ItemPtr& block : items) {
        const LocalDateTime start = days[random() % std::size(days)].plusMilliseconds(quarters(48));
        block = item(start, start.plusMilliseconds(quarters(12)), int(random() % 2));
    }
    std::ranges::sort(
        items, [](auto& a, auto& b) { return CalendarItemMobile::compareCalendarItemByDate(*a, *b) < 0; });
    return items;
}

/// The top and the bottom of a block in the hour grid, as clock times in minutes counted on over the days.
std::pair<qint64, qint64> drawnMinutes(const DateRangeMobile& range)
{
    const auto minutes = [](LocalDateTime date) {
        return QDate(date.fullYear(), date.month() + 1, date.date()).toJulianDay() * 24 * 60 +
               date.hours() * 60 + date.minutes();
    };
    const qint64 top = minutes(range.start());
    // In a repeated hour the clock can read earlier at the end than at the start: 01:45 plus 30
    // minutes may be 01:15. Such a block counts as having no height.
    return {top, std::max(top, minutes(range.end()))};
}

bool coverTheSameRows(const CalendarItemMobile& a, const CalendarItemMobile& b)
{
    const auto [aTop, aBottom] = drawnMinutes(a.dateRange());
    const auto [bTop, bBottom] = drawnMinutes(b.dateRange());
    // Blocks that only touch share no row; the second condition catches equal blocks of no height,
    // whose overlap is empty.
    return std::max(aTop, bTop) < std::min(aBottom, bBottom) || (aTop == bTop && aBottom == bBottom);
}

void expectSideBySideIfConcurrent(const CalendarItemMobile& a, const ItemPtr& b, bool byColumn)
{
    const bool sameColumn = !byColumn || a.column == b->column;
    const bool concurrent = a.dateRange().getConcurrencyIntersection(b->dateRange()) && sameColumn;
    // Only blocks concurrent in time list each other, and just once. Two that merely share rows
    // are kept apart without being listed.
    ASSERT_EQ(std::ranges::count(a.concurrentItems, b.get(), &WeakRef<CalendarItemMobile>::get),
              concurrent ? 1 : 0);
    if (concurrent || (sameColumn && coverTheSameRows(a, *b))) {
        ASSERT_EQ(a.intersectionList.sizeFactor, b->intersectionList.sizeFactor);
        ASSERT_NE(a.intersectionList.position, b->intersectionList.position);
    }
}

using ItemLayoutTest = ZonedTest;
RUN_IN_EVERY_ZONE(ItemLayoutTest);

TEST_P(ItemLayoutTest, AMonthBarKeepsItsRowInTheNextWeek)
{
    DateRangeMobile grid;
    grid.defineMonthRange(at("2012-09-01"));
    // The grid runs from Monday, 27 August to Sunday, 30 September. The first bar is cut to the
    // 27th and 28th. The one from 30 August fills four days of week 0 and still holds row 0 on
    // Monday, 3 September, which pushes that day's item to row 1.
    const ItemList items = {
        item("08-20 09:00", "08-29"),       item("08-28 10:00", "08-28 11:00"), item("08-30", "09-04"),
        item("08-31 09:00", "08-31 10:00"), item("09-03 08:00", "09-03 09:00"), item("09-30", "10-20")};
    layOutMonthBars(items, grid);
    EXPECT_THAT(bars(items), ElementsAre(Bar{0, 0, 2, 0}, Bar{1, 0, 1, 1}, Bar{3, 0, 4, 0}, Bar{4, 0, 1, 1},
                                         Bar{0, 1, 1, 1}, Bar{6, 4, 1, 0}));
}

TEST_P(ItemLayoutTest, AllDayBarsShareRowsInAWeekButNotInADay)
{
    DateRangeMobile days;
    days.defineWeekRange(at("2012-08-13"));
    const ItemList items = {item("08-13", "08-16"), item("08-14", "08-15"), item("08-16", "08-18")};
    // The third item starts at the midnight at which the first ends, so it reuses row 0 and two
    // lines are enough.
    EXPECT_EQ(layOutAllDayBars(items, days), 2);
    EXPECT_THAT(bars(items), ElementsAre(Bar{0, 0, 3, 0}, Bar{1, 0, 1, 1}, Bar{3, 0, 2, 0}));

    days.defineDayRange(at("2012-08-14"));
    // For a single day every item gets a row of its own, even the one that starts on the 16th: the
    // function does not filter by date.
    EXPECT_EQ(layOutAllDayBars(items, days), 3);
    EXPECT_THAT(bars(items), ElementsAre(Bar{0, 0, 1, 0}, Bar{0, 0, 1, 1}, Bar{0, 0, 1, 2}));
    EXPECT_EQ(layOutAllDayBars({}, days), 0);
}

TEST_P(ItemLayoutTest, TimedBlocksShareTheWidthOfTheirGroup)
{
    // In the first case overlaps chain all six blocks into one group, so 12:30-14:00 takes lane 2,
    // free since 12:00, at a third of the width. The divisor is not simply the number of lanes
    // used: the fifth case fills two lanes and divides by three. In the sixth, the two instants
    // share with each other but not with the block around them.
    const std::pair<const char*, const char*> cases[] = {
        {"8:00-9:00 8:00-12:00 9:00-10:00 9:30-10:30 11:00-13:00 12:30-14:00", "1/3 2/3 1/3 3/3 1/3 2/3"},
        {"9:00-10:00 9:00-12:00 10:00-11:00 11:00-12:00", "1/2 2/2 1/2 1/2"},
        {"9:00-10:00 10:00-11:00", "1/1 1/1"},
        {"9:00-11:00 9:30-11:00 10:00-11:00 12:00-13:00", "1/3 2/3 3/3 1/1"},
        {"8:00-10:00 9:00-12:00 11:00-14:00 13:00-16:00 15:00-17:00", "1/3 2/3 1/3 2/3 1/3"},
        {"9:00-12:00 10:00-10:00 10:00-10:00 11:00-11:30", "1/2 1/2 2/2 2/2"},
        {"23:00-24:00 23:59-24:30", "1/2 2/2"},
    };
    for (const auto& [times, slots] : cases) {
        EXPECT_EQ(slotsOf(times), slots) << times;
    }
}

TEST_P(ItemLayoutTest, BlocksOnTheSameRowsOfTheTwoPassesOfARepeatedHourShareTheWidth)
{
    // Each zone the suite runs in needs an entry here, or the lookup by GetParam() throws.
    const std::map<QString, const char*> firstPasses = {{"America/New_York", "2013-11-03 01:15"},
                                                        {"Europe/Berlin", "2013-10-27 02:15"},
                                                        {"America/Santiago", "2013-04-27 23:15"}};
    const LocalDateTime first = at(firstPasses.at(GetParam()));
    const auto minutes = [](LocalDateTime from, int count) { return from.plusMilliseconds(count * 60'000); };
    const LocalDateTime second = minutes(first, 60);
    // Fails if the text was read as the second pass, since an hour later the clock would have
    // moved on.
    ASSERT_EQ(second.hours(), first.hours());
    // The block between the two passes ends the first one's time before the second begins.
    const ItemList items = {item(first, minutes(first, 30)), item(minutes(first, 35), minutes(first, 40)),
                            item(second, minutes(second, 30))};
    // The outer blocks are an hour apart but both cover minutes 15 to 45 on the clock; the middle
    // one covers 50 to 55 and keeps the full width.
    EXPECT_EQ(slotsOf(items), "1/2 1/1 2/2");
}

TEST_P(ItemLayoutTest, RandomBlocksNeverCollideOrLeaveTheirColumn)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const ItemList items = randomBlocks(random);
        const bool byColumn = round % 2 == 1;
        layOutTimedBlocks(items, byColumn);
        for (size_t index = 0; index < items.size(); ++index) {
            const CalendarItemMobile& block = *items[index];
            // Positions start at 1, so the product is the block's right edge; the margin absorbs
            // rounding.
            ASSERT_LE(block.intersectionList.position * block.intersectionList.sizeFactor, 1 + 1e-9);
            for (size_t earlier = 0; earlier < index; ++earlier) {
                // A failed ASSERT leaves only the helper it stands in, so this macro is needed to
                // end the test as well.
                ASSERT_NO_FATAL_FAILURE(expectSideBySideIfConcurrent(block, items[earlier], byColumn))
                    << round;
            }
        }
    }
}

} // namespace
} // namespace kestrin::calendarlib
