/*
 * Works the day and week view with simulated presses and a clock the test advances, and checks the
 * blocks drawn for entries: what a press reports, what cancels it, how an item's pieces look and
 * how blocks are reused. Each test starts with one entry on 14 August, 02:00 to 03:00, whose block
 * lies under ON_BLOCK. After changing entries, a test settles the calendar before it looks at the
 * blocks.
 */
#include "calendarlib/calendarmobile/renderers/CalendarItemRendererMobile.h"

#include "../CalendarTest.h"
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"
#include "runtime/components/Label.h"

namespace kestrin::calendarlib {

namespace {

class ItemBlock : public CalendarTest {
protected:
    static constexpr QPointF ON_BLOCK{140, 190};

    // Member initialisers run before this body, so entry is already added when the calendar
    // settles.
    ItemBlock() { settle(); }

    const BlockList& blocks() const { return calendar->dayWeekView()->cellItemRenderers(); }
    CalendarItemRendererMobile& block(int index = 0) const
    {
        return dynamic_cast<CalendarItemRendererMobile&>(*blocks().at(index));
    }

    std::shared_ptr<CalendarObjectSampleMobile> entry = add("2012-08-14 02:00", "2012-08-14 03:00");
};
RUN_IN_EVERY_ZONE(ItemBlock);

TEST_P(ItemBlock, TellsATapFromALongPress)
{
    std::optional<CalendarEventMobile> clicked;
    calendar->addEventListener(CalendarEventMobile::ITEM_CLICK, this,
                               [&](const CalendarEventMobile& event) { clicked = event.clone(); });
    tap(ON_BLOCK);
    EXPECT_EQ(takeReports(), "itemClick 08-14 02:00 08-14 03:00 0");
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->item, entry);
    EXPECT_EQ(QPointF(clicked->sX, clicked->sY), ON_BLOCK);
    // This puts the block's top left corner at 110, 170.
    EXPECT_EQ(clicked->localPoint, QPointF(30, 20));

    driver.press(ON_BLOCK);
    clock.advance(LONG_PRESS_DELAY);
    EXPECT_EQ(takeReports(), "itemLongPress 08-14 02:00 08-14 03:00 0");
    // The long press has used up the gesture, so letting go must not add a click.
    driver.release(ON_BLOCK);
    EXPECT_EQ(takeReports(), "");

    drag(ON_BLOCK, ON_BLOCK + QPointF(40, 0));
    EXPECT_EQ(takeReports(), "");
    EXPECT_FALSE(block().isDown());
}

TEST_P(ItemBlock, APressEndsWhenItsBlockIsRecycledRemovedOrScrolled)
{
    const std::function<void()> interruptions[] = {
        [&] {
            entries->setItemAt(
                std::make_shared<CalendarObjectSampleMobile>("", entry->startTime(), entry->endTime()), 0);
        },
        [&] { calendar->setCalendarItemRenderer(calendar->calendarItemRenderer()); },
        [&] { driver.move(ON_BLOCK - QPointF(0, 12)); },
    };
    for (const auto& interrupt : interruptions) {
        // Held by pointer, because block() may give another renderer, or none, after the
        // interruption.
        const auto pressed = block().sharedAs<CalendarItemRendererMobile>();
        driver.press(ON_BLOCK);
        ASSERT_TRUE(pressed->isDown());
        interrupt();
        // Long enough for a timer that is still running to fire and show up in the reports.
        clock.advance(2 * LONG_PRESS_DELAY);
        EXPECT_FALSE(pressed->isDown());
        driver.release(ON_BLOCK);
        EXPECT_EQ(takeReports(), "");
    }
}

TEST_P(ItemBlock, AllPiecesOfAnItemLookPressedTogether)
{
    // The item now crosses midnight and is drawn in two pieces: ON_BLOCK lies on that of the 14th,
    // and 80, 450 on that of the 13th.
    entry->setStartTime(at("2012-08-13 08:00"));
    entry->setColor(0xFF0000);
    settle();
    driver.press(ON_BLOCK);
    clock.advanceFrames();
    EXPECT_EQ(driver.colorAt({80, 450}), 0x000000);
    driver.release({5, 5});
    clock.advanceFrames();
    EXPECT_EQ(driver.colorAt({80, 450}), 0xFF0000);
    EXPECT_EQ(driver.colorAt(ON_BLOCK.toPoint()), 0xFF0000);
}

TEST_P(ItemBlock, ShowsItsLabelOnlyWhereThereIsRoom)
{
    entry->setLabel("Art");
    add("2012-08-15 02:00", "2012-08-15 02:15");
    settle();
    EXPECT_EQ(block(0).label().text(), "Art");
    EXPECT_TRUE(block(0).label().isVisible());
    // A quarter of an hour is too low for a label, an hour is enough.
    EXPECT_FALSE(block(1).label().isVisible());
}

TEST_P(ItemBlock, ThePoolReusesBlocksByPlaceAndDropsTheSurplusWithItsPieces)
{
    add("2012-08-15 22:00", "2012-08-16 02:00");
    add("2012-08-22 02:00", "2012-08-22 03:00");
    settle();
    // A copy of the list keeps the dropped blocks alive for the checks below.
    const BlockList before = blocks();
    const BlockPtr afterMidnight = before.at(1)->secondaryItemRenderer;

    show(DisplayMode::Week, "2012-08-22");
    // The new week has one entry: the first block is reused for it, and the second leaves together
    // with its piece after midnight.
    EXPECT_EQ(blocks(), BlockList{before[0]});
    EXPECT_EQ(before[1]->parent(), nullptr);
    EXPECT_EQ(afterMidnight->parent(), nullptr);
}

TEST_P(ItemBlock, AClickAnnouncedOnAnItemReachesTheCalendar)
{
    CalendarEventMobile click(CalendarEventMobile::ITEM_CLICK);
    click.startTime = click.endTime = entry->startTime();
    // Sent through the item without any gesture, so the report carries the times set by hand.
    block().data()->dispatchEvent(click);
    EXPECT_EQ(takeReports(), "itemClick 08-14 02:00 08-14 02:00 -1");
}

} // namespace

} // namespace kestrin::calendarlib
