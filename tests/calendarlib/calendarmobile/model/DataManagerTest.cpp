/*
 * Checks how a DataManager turns a list of entries into the sorted items shown for one week, split
 * into header and cell lists. Host answers the manager from plain fields and counts its commit
 * requests without ever committing. A test therefore provides entries, changes them and calls
 * commit(), whose string of labels shows both which items are visible and in what order.
 */
#include "calendarlib/calendarmobile/model/DataManager.h"

#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "calendarlib/calendarmobile/interfaces/IDataManagerHost.h"
#include "calendarlib/calendarmobile/model/CalendarObjectSampleMobile.h"
#include "support/EventLog.h"
#include "support/ScopedTimeZone.h"

#include <random>

namespace kestrin::calendarlib {
namespace {

using Sample = CalendarObjectSampleMobile;

/// An entry in August 2012, whose 13th is a Monday.
std::shared_ptr<Sample> entry(const QString& label, const QString& start, const QString& end)
{
    return std::make_shared<Sample>(label, at("2012-08-" + start), at("2012-08-" + end));
}

struct Host : IDataManagerHost {
    static const Sample& sample(const CalendarEntry& entry) { return dynamic_cast<const Sample&>(entry); }

    const std::optional<DateRangeMobile>& visibleRange() const override { return range; }
    bool isMonthView() const override { return false; }
    bool columnModeEnabled() const override { return byColumn; }
    LocalDateTime getCalendarEventStartTime(const CalendarEntry& entry) const override
    {
        return sample(entry).startTime();
    }
    LocalDateTime getCalendarEventEndTime(const CalendarEntry& entry) const override
    {
        return sample(entry).endTime();
    }
    QString getCalendarEventLabel(const CalendarEntry& entry) const override { return sample(entry).label(); }
    std::optional<QRgb> getCalendarEventColor(const CalendarEntry& entry) const override
    {
        return sample(entry).color();
    }
    int getCalendarEventColumn(const CalendarEntry& entry, bool) const override
    {
        return sample(entry).column();
    }
    void requestCommit() override { ++commitRequests; }
    EventDispatcher& eventTarget() override { return calendar; }

    std::optional<DateRangeMobile> range = DateRangeMobile(at("2012-08-13"), at("2012-08-19 23:59:59"));
    bool byColumn = false;
    int commitRequests = 0;
    EventDispatcher calendar;
};

class DataManagerTest : public ZonedTest {
protected:
    // The compare function is static, so one left behind would sort the items of later tests.
    void TearDown() override { CalendarItemMobile::itemSameDatesCompareFunction = {}; }

    void provide(std::vector<EntryPtr> entries)
    {
        list = std::make_shared<EntryList>(std::move(entries));
        manager.setDataProvider(list);
    }

    /// Does what a commit of the calendar does, and gives the labels on show.
    QString commit()
    {
        manager.updateItems(false, false);
        if (!manager.dataCollectionChangeObjectsRef().empty() ||
            !manager.dataCollectionRemovedItemsRef().empty()) {
            // The visible lists are brought up to date while the changes are still recorded;
            // clearing afterwards leaves the next commit only what happens from then on.
            manager.forceVisibleItemsUpdate();
            manager.clearDataManagerInternalCollections();
        }
        QString labels;
        for (const ItemPtr& item : *manager.visibleItems()) {
            labels += item->label;
        }
        return labels;
    }

    Host host;
    DataManager manager{host};
    std::shared_ptr<EntryList> list;
    std::shared_ptr<Sample> a = entry("a", "13 09:00", "13 10:00");
    std::shared_ptr<Sample> b = entry("b", "14 09:00", "14 10:00");
    std::shared_ptr<Sample> backwards = entry("x", "15 10:00", "15 09:00");
};
RUN_IN_EVERY_ZONE(DataManagerTest);

TEST_P(DataManagerTest, ShowsWhatMeetsTheWeekByStartThenAllDayThenEnd)
{
    // Both entries labelled "-" miss the week: one starts on the 20th, the other ends at the
    // midnight that opens the 13th, while b reaches one minute into it. Entries c, d and e start
    // together, so the whole day c goes first and then the end decides, 01:00 before 23:59.
    provide({entry("e", "14", "14 23:59"), entry("d", "14", "14 01:00"), entry("c", "14", "15"),
             entry("-", "20", "21"), entry("-", "12 10:00", "13"), entry("b", "12 10:00", "13 00:01"),
             entry("a", "01", "31")});
    EXPECT_EQ(commit(), "abcde");
    // The header holds a and c, which share the 14th and so need two lines; b, d and e are shorter
    // than a day and go to the cells.
    EXPECT_EQ(manager.visibleHeaderItems()->size(), 2);
    EXPECT_EQ(manager.visibleCellItems()->size(), 3);
    EXPECT_EQ(manager.headerLinesCount(), 2);

    manager.setDataProvider(nullptr);
    list->addItem(a);
    EXPECT_EQ(host.commitRequests, 0);
    EXPECT_EQ(commit(), "");
    EXPECT_EQ(manager.headerLinesCount(), 0);
}

TEST_P(DataManagerTest, FindsTheSameItemsAsAWalkOverAllOfThem)
{
    std::mt19937 random(3);
    std::vector<EntryPtr> entries(700);
    for (EntryPtr& made : entries) {
        // Months count from 0, and an hour of up to 8759 runs on into later days, which spreads
        // the starts over all of 2013. About one entry in ten may last up to 2999 hours and stay
        // visible for many weeks.
        const LocalDateTime start(2013, 0, 1, int(random() % 8760));
        const qint64 hours = qint64(random() % (random() % 10 == 0 ? 3000 : 30));
        made = std::make_shared<Sample>("", start, start.plusMilliseconds(hours * 3'600'000));
    }
    provide(entries);
    // Day -7 rolls back to Monday, 24 December 2012; the last step, 497, lies past the end of the
    // longest possible entry.
    for (int day = -7; day < 500; day += 7) {
        host.range->defineWeekRange(LocalDateTime(2013, 0, day));
        manager.updateItems(true, false);
        ItemList expected = manager.items();
        std::erase_if(expected,
                      [this](const ItemPtr& item) { return !host.range->intersect(item->dateRange()); });
        ASSERT_EQ(*manager.visibleItems(), expected) << day;
    }
}

TEST_P(DataManagerTest, BreaksTiesByTheWholePartOfTheCompareFunction)
{
    provide({entry("a", "13", "14"), entry("b", "13", "14")});
    const auto descendingBy = [this](double step) {
        CalendarItemMobile::itemSameDatesCompareFunction = [step](auto& first, auto& second) {
            return Host::sample(first).label() > Host::sample(second).label() ? -step : step;
        };
        list->refresh();
        return commit();
    };
    // The whole part of 0.7 is 0, a tie that keeps the order of the list, whereas 1.5 counts as 1
    // and puts b first.
    EXPECT_EQ(descendingBy(0.7), "ab");
    EXPECT_EQ(descendingBy(1.5), "ba");
}

TEST_P(DataManagerTest, AppliesSingleChangesWithoutARebuild)
{
    provide({b});
    commit();
    EXPECT_TRUE(manager.dataProviderCompleteChange());
    const ItemPtr kept = manager.items().front();

    manager.setDataProvider(list);
    list->addItem(a);
    EXPECT_EQ(commit(), "ab");
    a->setLabel("A");
    // The end moves first, since a start on the 15th with an end still on the 13th would be a
    // backwards range.
    a->setEndTime(at("2012-08-16"));
    a->setStartTime(at("2012-08-15"));
    a->setLabel("A");
    EXPECT_EQ(commit(), "bA");
    list->setItemAt(a, 1);
    EXPECT_EQ(commit(), "bA");
    list->removeItemAt(1);
    EXPECT_EQ(commit(), "b");
    EXPECT_EQ(manager.items().front(), kept);
    // Requests are counted per change, not per commit: seven calls touched the list or an entry,
    // one of them setting a label that was already there.
    EXPECT_EQ(host.commitRequests, 6);

    // Writing into the dates in place announces nothing, so the item keeps the 14th until
    // refresh() has the entries read again.
    b->startTime().setDate(20);
    b->endTime().setDate(20);
    EXPECT_EQ(commit(), "b");
    list->refresh();
    EXPECT_EQ(commit(), "");
}

TEST_P(DataManagerTest, AnEntryHeldTwiceStaysUntilItsLastRemoval)
{
    provide({a, a});
    EXPECT_EQ(commit(), "aa");
    list->addAll({b, b});
    // The list is a, a, b, b here, and one of each goes before any commit has seen the additions.
    // The label change must still reach the a that remains.
    list->removeItemAt(3);
    list->removeItemAt(0);
    a->setLabel("A");
    EXPECT_EQ(commit(), "Ab");
    list->removeItemAt(0);
    list->removeItemAt(0);
    EXPECT_EQ(commit(), "");
}

TEST_P(DataManagerTest, EntriesAfterAnInvalidOneShowOnceItIsMendedOrRemoved)
{
    provide({a, backwards, b});
    EXPECT_THAT([this] { commit(); },
                testing::ThrowsMessage<Error>(testing::StrEq(
                    "Invalid time range detected for object:x [ 08/15/2012 10:00 - 08/15/2012 09:00]")));
    // The manager still listens to the entry that failed, so mending it asks for a commit and
    // brings back b as well.
    backwards->setEndTime(at("2012-08-15 11:00"));
    EXPECT_EQ(host.commitRequests, 1);
    EXPECT_EQ(commit(), "abx");

    backwards->setEndTime(at("2012-08-01"));
    b->setLabel("B");
    EXPECT_THROW(commit(), Error);
    // The second commit must fail too: an error does not make the manager forget the bad entry.
    EXPECT_THROW(commit(), Error);
    list->removeItemAt(1);
    EXPECT_EQ(commit(), "aB");
}

TEST_P(DataManagerTest, AnInvalidAdditionRaisesToItsCallerAndCostsNoOtherEntry)
{
    provide({});
    commit();
    // An addition raises at once, not at the next commit, yet the valid entry behind the backwards
    // and null ones is kept.
    EXPECT_THROW(list->addAll({backwards, nullptr, a}), Error);
    EXPECT_EQ(commit(), "a");
    list->removeItemAt(0);
    EXPECT_TRUE(manager.dataCollectionRemovedItemsRef().empty());
}

TEST_P(DataManagerTest, AChangeOfColumnModeLaysTheSameListsOutAgain)
{
    const auto beside = entry("c", "13 09:30", "13 11:00");
    beside->setColumn(1);
    provide({a, beside});
    commit();
    const SharedItemList timed = manager.visibleCellItems();
    EXPECT_EQ(timed->back()->intersectionList.sizeFactor, 0.5);

    host.byColumn = true;
    manager.updateItems(false, true);
    // This compares pointers: the new layout is written into the items of the same list. The
    // overlap from 09:30 to 10:00 halves the width only while columns are ignored.
    EXPECT_EQ(manager.visibleCellItems(), timed);
    EXPECT_EQ(timed->back()->intersectionList.sizeFactor, 1);
}

TEST_P(DataManagerTest, AClickAnnouncedByAnItemReachesTheCalendar)
{
    provide({a});
    commit();
    EventLog log(host.calendar, CalendarEventMobile::ITEM_CLICK);
    manager.items().front()->dispatchEvent(CalendarEventMobile(CalendarEventMobile::ITEM_CLICK));
    EXPECT_EQ(log.take(), "itemClick");
}

} // namespace
} // namespace kestrin::calendarlib
