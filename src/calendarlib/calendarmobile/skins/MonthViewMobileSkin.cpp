/*
 * Arranges a month as weeks of seven cells and paints the grid, today and the selection beneath
 * them. All positions go through cellsRect, which turns a week row, a column and a number of days
 * into a rectangle; cells, bars, grid lines and selection therefore stay in step when the size or
 * the row count changes. Anything that runs over a week's end is handled as one rectangle per
 * week.
 */
#include "calendarlib/calendarmobile/skins/MonthViewMobileSkin.h"

#include "calendarlib/calendarmobile/skins/Painting.h"
#include "calendarlib/calendarmobile/views/MonthDayCellMobile.h"

namespace kestrin::calendarlib {

namespace {

constexpr int DAYS_BY_WEEK = DateArithmetic::DAYS_BY_WEEK;

} // namespace

// A hidden week bar counts as 0 wide, which hands its room to the cells.
double MonthViewMobileSkin::weekBarWidth() const
{
    return hostComponent().weekBarVisible() ? weekBar->preferredSize().width() : 0;
}

// Needs at least one row, as the height is divided by the row count. At 740 by 500 with a week bar
// of 40 and five rows, cells are 100 by 100, and row 1, column 2, count 3 gives x 240, y 100, 300
// wide.
QRectF MonthViewMobileSkin::cellsRect(int row, int column, int count) const
{
    const double cellWidth = (width() - weekBarWidth()) / DAYS_BY_WEEK;
    const double cellHeight = height() / hostComponent().rowCount();
    return {weekBarWidth() + column * cellWidth, row * cellHeight, count * cellWidth, cellHeight};
}

void MonthViewMobileSkin::layoutContents()
{
    weekBar->setBounds({0, 0, weekBarWidth(), height()});

    const auto& cells = hostComponent().monthDayCells();
    for (int index = 0; index < std::ssize(cells); ++index) {
        // Cells are stored week by week: index 9 is row 1, column 2.
        cells[index]->setBounds(cellsRect(index / DAYS_BY_WEEK, index % DAYS_BY_WEEK));
    }

    for (const BlockPtr& block : hostComponent().itemRenderers()) {
        const CalendarItemMobile& item = *block->data();
        placeBar(*block, cellsRect(item.weekIndex, item.dayIndex, item.dayCount));
        for (size_t piece = 0; piece < block->subMonthRenderers.size(); ++piece) {
            // The pieces after the first always start at column 0, because they continue a bar
            // from an earlier week. Row and length are looked up by the same index, so both lists
            // must have an entry for each of these renderers.
            placeBar(*block->subMonthRenderers[piece], cellsRect(block->subMonthRenderersRows[piece], 0,
                                                                 block->subMonthRenderersDayLength[piece]));
        }
    }
}

void MonthViewMobileSkin::placeBar(ICalendarMobileDataRenderer& block, const QRectF& cells) const
{
    const double itemHeight = style().number("itemHeight");
    // With a top padding of 20 and items 18 high, row index 2 starts 56 below the cell's top.
    // Nothing here limits the bar to its cell.
    const double top = cells.top() + style().number("itemPaddingTop") + block.data()->rowIndex * itemHeight;
    block.setBounds({cells.left(), top, cells.width(), itemHeight});
}

void MonthViewMobileSkin::drawBackground()
{
    const QRectF cell = cellsRect(0, 0);
    const LineStyle line = style().line("dayCellBorder");
    // The first cell's left edge is the week bar's width, so the background and the lines leave
    // the bar's area to the bar.
    fillRectIfVisible(drawing(), area().adjusted(cell.left(), 0, 0, 0), style().fill("background"));
    // Eight lines for seven columns, since both outer edges are drawn; the rows are closed in the
    // same way.
    drawVerticalLines(drawing(), {cell.left(), cell.width(), DAYS_BY_WEEK + 1}, height(), line);
    drawHorizontalLines(drawing(), {0, cell.height(), hostComponent().rowCount() + 1}, cell.left(), width(),
                        line);
    // The order is the stacking: today's fill covers the grid lines, and the selection covers
    // both.
    drawToday(line);
    if (const auto range = hostComponent().computeSelectionRange()) {
        drawRange(*range, style().fill("selectionBackground"));
    }
}

void MonthViewMobileSkin::drawToday(LineStyle gridLine)
{
    const LineStyle frame = style().line("todayDayCellBorder");
    // Half of the frame's width keeps the frame within the cell: one 4 thick moves the rectangle
    // in by 2. A grid line needs no inset, since it is meant to fall on the cell's edges.
    const double inset = frame.alpha > 0 ? frame.width / 2 : 0;
    // Without a frame of its own, today's fill takes the stroke of the grid lines, where there are any.
    gridLine.pixelHinting = true;
    const LineStyle outline = frame.alpha > 0 ? frame : gridLine;
    for (const auto& cell : hostComponent().monthDayCells()) {
        if (cell->isVisible() && cell->isToday()) {
            const QRectF area(cell->position(), cell->size());
            // When the fill's alpha is 0 the frame is not drawn either.
            fillRectIfVisible(drawing(), area.adjusted(inset, inset, -inset, -inset),
                              style().fill("todayDayCellBackground"), outline);
        }
    }
}

void MonthViewMobileSkin::drawRange(const DateRangeMobile& range, const Fill& fill)
{
    const int end = hostComponent().dayIndexOf(range.end());
    // One rectangle per week, with the end day left out. From day 5 to day 16 it paints days 5 to
    // 6, 7 to 13 and 14 to 15. An empty range paints nothing.
    for (int day = hostComponent().dayIndexOf(range.start()); day < end;) {
        const int column = day % DAYS_BY_WEEK;
        const int count = std::min(DAYS_BY_WEEK - column, end - day);
        fillRectIfVisible(drawing(), cellsRect(day / DAYS_BY_WEEK, column, count), fill);
        day += count;
    }
}

} // namespace kestrin::calendarlib
