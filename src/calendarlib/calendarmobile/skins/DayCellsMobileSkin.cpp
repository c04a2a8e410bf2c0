/*
 * Maps dates and times to rectangles on the hour grid, for the blocks and for what is painted
 * beneath them. Layout and selection both split a range by day and send each piece through rectOf,
 * so a block and a selection of the same time and column start at the same spot. The hour scale is
 * rebuilt from the calendar at each use, so nothing here caches start or end hours.
 */
#include "calendarlib/calendarmobile/skins/DayCellsMobileSkin.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/skins/Painting.h"

namespace kestrin::calendarlib {

// The day and column give the left edge, the hour scale gives top and height. With days 300 wide
// and three columns of 100, day 2 and column 1 start at 700, while a column of 4 is held to the
// last one and starts at 800.
std::optional<QRectF> DayCellsMobileSkin::rectOf(const DayPiece& piece, int column) const
{
    const DayCellsMobile& grid = hostComponent();
    const DayWeekViewMobile& view = grid.dayWeekView();
    const int day = view.dayIndexOf(piece.day);
    const auto span = hours().spanOf(piece);
    if (!span || day < 0 || day >= view.dayColumnsCount()) {
        return std::nullopt;
    }

    // An item keeps the column that it was read with, even when the calendar has fewer by now.
    const double x = day * grid.dayWidth() + std::min(column, view.columnsPerDay() - 1) * grid.columnWidth();
    return QRectF(x, span->top, grid.columnWidth(), span->height);
}

void DayCellsMobileSkin::layoutContents()
{
    for (const BlockPtr& main : hostComponent().itemRenderers()) {
        const std::vector<DayPiece> pieces = splitByDay(main->data()->dateRange());
        BlockPtr block = main;
        // The main block takes the first day's piece and the chain of secondary blocks takes the
        // following ones. The loop ends when either runs out, so three pieces with one secondary
        // block place only the first two.
        for (size_t index = 0; block && index < pieces.size();
             ++index, block = block->secondaryItemRenderer) {
            placeBlock(*block, pieces[index]);
        }
    }
}

void DayCellsMobileSkin::placeBlock(ICalendarMobileDataRenderer& block, const DayPiece& piece) const
{
    const CalendarItemMobile& item = *block.data();
    const auto column = rectOf(piece, item.column);
    // A block without a rectangle is hidden and keeps its old bounds; it shows again once a later
    // layout finds its day and hours on the grid.
    block.setVisible(column.has_value());
    if (column) {
        const double laneWidth = column->width() * item.intersectionList.sizeFactor;
        // Positions count from 1, and 0 also falls into the first lane. In a column 120 wide with
        // a size factor of 0.25, position 3 becomes lane 2 and starts 60 from the column's left
        // edge, 30 wide.
        const int lane = std::max(0, item.intersectionList.position - 1);
        block.setBounds({column->x() + lane * laneWidth, column->y(), laneWidth,
                         std::max(column->height(), style().number("minimumItemHeight"))});
    }
}

void DayCellsMobileSkin::drawBackground()
{
    // Painted even at alpha 0, so that empty parts of the grid still take touches.
    fillRect(drawing(), area(), style().fill("background"));
    drawGridLines();
    drawCurrentTimeBar();
    if (const auto range = hostComponent().computeSelectionRange()) {
        drawRange(*range, style().fill("selectionBackground"), hostComponent().computeSelectionColumn());
    }
}

void DayCellsMobileSkin::drawGridLines()
{
    const DayCellsMobile& grid = hostComponent();
    const DayWeekViewMobile& view = grid.dayWeekView();
    for (int day = 0; day < view.dayColumnsCount(); ++day) {
        // Only the lines between the columns of one day. With days 300 wide and three columns of
        // 100, day 1 gets lines at 400 and 500; with one column the count is 0. The day borders
        // are drawn afterwards, over these.
        const LineSeries columns{day * grid.dayWidth() + grid.columnWidth(), grid.columnWidth(),
                                 view.columnsPerDay() - 1};
        drawVerticalLines(drawing(), columns, height(), opaque(style().line("border", "Column")));
    }

    const LineStyle line = opaque(style().line("border"));
    // One line more than there are hours, so that the last row is closed at its bottom. The day
    // lines below have no such extra one: they mark each day's left edge and leave the right edge
    // of the grid open.
    drawHorizontalLines(drawing(), {0, hours().rowHeight(), hours().hourCount() + 1}, 0, width(), line);
    drawVerticalLines(drawing(), {0, grid.dayWidth(), view.dayColumnsCount()}, height(), line);
}

void DayCellsMobileSkin::drawCurrentTimeBar()
{
    const DayCellsMobile& grid = hostComponent();
    const LocalDateTime now = LocalDateTime::now();
    const double time = clockHours(now);
    // The start hour itself is left out and the end hour is included. With hours 8 to 18, a time
    // of exactly 8 draws nothing and exactly 18 still draws the bar.
    if (!grid.dayWeekView().visibleRange().contains(now) || time <= grid.calendar().startHour() ||
        time > grid.calendar().endHour()) {
        return;
    }
    const LineStyle bar = opaque(style().line("currentHourBar"));
    const double left = grid.dayWeekView().dayIndexOf(now) * grid.dayWidth() - 1;
    // A single line, so the step of 0 has no effect. Both ends are pulled in by half the line's
    // width: for day 1, days 100 wide and a bar 4 thick, it runs from 101 to 197.
    drawHorizontalLines(drawing(), {hours().yOf(time), 0, 1}, left + bar.width / 2,
                        left + grid.dayWidth() - bar.width / 2, bar);
}

void DayCellsMobileSkin::drawRange(const DateRangeMobile& range, const Fill& fill, int column)
{
    // Pieces on days or hours that are not shown are skipped one by one, so a selection reaching
    // outside the grid still fills its visible part.
    for (const DayPiece& piece : splitByDay(range)) {
        if (const auto rect = rectOf(piece, column)) {
            fillRectIfVisible(drawing(), *rect, fill);
        }
    }
}

} // namespace kestrin::calendarlib
