/*
 * Lays out the band of day-long items in rows and paints its background, day borders and
 * selection. The items arrive with their day index, day count and row already worked out, so
 * layout only multiplies these by the day width and the item height.
 */
#include "calendarlib/calendarmobile/skins/DayHeadersMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"

namespace kestrin::calendarlib {

QSizeF DayHeadersMobileSkin::measure() const
{
    // Three lines of height 18 with a free space of 20 make 74.
    return {0,
            style().number("freeSpaceHeight") + style().number("itemHeight") * hostComponent().linesCount()};
}

void DayHeadersMobileSkin::layoutContents()
{
    const double dayWidth = hostComponent().dayWidth();
    const double itemHeight = style().number("itemHeight");
    for (const BlockPtr& block : hostComponent().itemRenderers()) {
        const CalendarItemMobile& item = *block->data();
        // Rows begin 1 below the top edge. With days 100 wide and items 18 high, an item at day 2,
        // row 1, lasting 3 days covers x 200 to 500 and starts at y 19.
        block->setBounds(
            {item.dayIndex * dayWidth, 1 + item.rowIndex * itemHeight, item.dayCount * dayWidth, itemHeight});
    }
}

void DayHeadersMobileSkin::drawBackground()
{
    const DayHeadersMobile& band = hostComponent();
    fillRectIfVisible(drawing(), area(), style().fill("background"));
    drawVerticalLines(drawing(), {0, band.dayWidth(), band.dayWeekView().dayColumnsCount()}, height(),
                      opaque(style().line("dayBorder")));
    if (const auto range = band.computeSelectionRange()) {
        drawRange(*range, style().fill("selectionBackground"));
    }
}

// The day of the range's end is not filled: indexes 1 to 4 paint days 1, 2 and 3. When both fall
// on the same day the width is 0.
void DayHeadersMobileSkin::drawRange(const DateRangeMobile& range, const Fill& fill)
{
    const DayHeadersMobile& band = hostComponent();
    const int first = band.dayWeekView().dayIndexOf(range.start());
    const int end = band.dayWeekView().dayIndexOf(range.end());
    fillRectIfVisible(drawing(), {first * band.dayWidth(), 0, (end - first) * band.dayWidth(), height()},
                      fill);
}

} // namespace kestrin::calendarlib
