/*
 * Lays out the month as rows of seven day cells, gives each item a main block plus an extra block
 * for each further week it reaches, and turns touches on the cells into ranges of whole days. A
 * refresh sets the row count and the cells first, then the blocks, and last the item lists of the
 * cells, because the later steps read what the earlier ones set. A resize repeats only the work on
 * blocks and lists. TouchSelection holds the points of the gesture and calls back into this view,
 * where dayAt() maps them to dates.
 */
#include "calendarlib/calendarmobile/views/MonthViewMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "calendarlib/calendarmobile/utils/UIComponentUtils.h"
#include "calendarlib/calendarmobile/views/MonthDayCellMobile.h"
#include "calendarlib/calendarmobile/views/MonthWeekBarMobile.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace kestrin::calendarlib {

namespace {

constexpr int DAYS_BY_WEEK = DateArithmetic::DAYS_BY_WEEK;

MonthDayCellMobile* cellAround(DisplayObject* object)
{
    return UIComponentUtils::getFirstParentOfThatType<MonthDayCellMobile>(object);
}

} // namespace

void MonthViewMobile::setWeekBarVisible(bool visible)
{
    if (std::exchange(_weekBarVisible, visible) != visible) {
        invalidateProperties();
        invalidateSkinDisplayList();
    }
}

void MonthViewMobile::setItemRenderers(BlockList blocks)
{
    // The refresh only knows the new pool, so the old blocks must leave the skin here.
    for (const BlockPtr& block : std::exchange(_blocks, std::move(blocks))) {
        removeRenderer(*block);
    }
    forceRefresh();
}

void MonthViewMobile::commitProperties()
{
    // The base class runs the refresh that sets the row count. It has to come before the week bar
    // gets its range, since the bar reads rowCount() when it commits.
    ViewMobile::commitProperties();
    if (_weekBar) {
        _weekBar->setShown(_weekBarVisible);
        _weekBar->setVisibleRange(visibleRange());
    }
}

void MonthViewMobile::attachSkin()
{
    _weekBar = skin()->part<MonthWeekBarMobile>("weekBar");
    forceRefresh();
}

void MonthViewMobile::detachSkin()
{
    _weekBar = nullptr;
    // Cells and blocks leave the old skin but are kept; the refresh that attachSkin() asks for
    // puts them into the new one.
    for (const auto& cell : _cells) {
        cell->removeFromParent();
    }
    for (const BlockPtr& block : _blocks) {
        removeRenderer(*block);
    }
}

void MonthViewMobile::refreshItems(bool recreate)
{
    // One more day, for the grids that lack a day that the clocks skipped.
    _rowCount = std::clamp((visibleRange().getDurationInDays() + 1) / DAYS_BY_WEEK, 1, maxRowCount());
    refreshCells();
    refreshBars(recreate);
}

void MonthViewMobile::refreshCells()
{
    const LocalDateTime today = LocalDateTime::now();
    // All cells are made on the first refresh and reused later, so a change in the number of rows
    // only shows or hides them.
    for (int index = 0; index < maxRowCount() * DAYS_BY_WEEK; ++index) {
        if (index == std::ssize(_cells)) {
            _cells.push_back(std::make_shared<MonthDayCellMobile>(calendar()));
        }
        addToSkin(_cells[index]);

        // Each cell stands for a calendar day, so that every column keeps its weekday; the cell of a day that
        // the clocks skipped stays empty.
        MonthDayCellMobile& cell = *_cells[index];
        const LocalDateTime day = visibleRange().start().startOfDay(index);
        const bool dayExists = dayIndexOf(day) == index;
        cell.setShown(index < _rowCount * DAYS_BY_WEEK && dayExists && day <= visibleRange().end());
        cell.setDate(day);
        cell.setIsInactive(day.month() != currentDate().month());
        cell.setIsCurrentDate(DateArithmetic::isSameDay(day, currentDate()));
        cell.setIsToday(DateArithmetic::isSameDay(day, today));
    }
}

// The split must come before the blocks are added to the skin, so that new extra blocks are added
// too. The day lists come last because they read which blocks are visible.
void MonthViewMobile::refreshBars(bool recreate)
{
    prepareItemRenderersArray(_items, _blocks, recreate);
    const int slotCount = fittingSlots();
    for (const BlockPtr& block : _blocks) {
        splitByWeek(block);
        block->setShown(block->data()->rowIndex < slotCount);
    }
    addBlocksToSkin(_blocks, skin().get());
    fillDayLists();
}

// Divides what a row has left after its paddings by the height of one bar: a height of 600 in 6
// rows with paddings of 20 and 5 leaves 75, which is 3 bars of 25. An item height of zero gives no
// finite count and so no slots, and a row smaller than its paddings gives none either.
int MonthViewMobile::fittingSlots() const
{
    const double room =
        height() / _rowCount - style().number("itemPaddingTop") - style().number("itemPaddingBottom");
    const double count = room / style().number("itemHeight");
    return std::isfinite(count) ? std::max(0, toInt(count)) : 0;
}

// Rebuilds the extra blocks of an item from nothing each time. The three lists run in parallel:
// one index gives a piece, its row and its length in days.
void MonthViewMobile::splitByWeek(const BlockPtr& main) const
{
    for (const BlockPtr& piece : std::exchange(main->subMonthRenderers, {})) {
        dropExtraBlock(*piece);
    }
    main->subMonthRenderersRows.clear();
    main->subMonthRenderersDayLength.clear();

    const CalendarItemMobile& item = *main->data();
    const auto shown = item.dateRange().intersect(visibleRange());
    // The main block covers the first row from the item's day to the end of the week. An item of
    // 12 shown days that begins at day index 4 has 12 - 3 = 9 days left, which become pieces of 7
    // and 2 in the next two rows. An item outside the visible range gets no pieces.
    int daysLeft = shown ? shown->getDurationInDays() - (DAYS_BY_WEEK - item.dayIndex) : 0;
    for (int row = item.weekIndex + 1; daysLeft > 0; ++row, daysLeft -= DAYS_BY_WEEK) {
        main->subMonthRenderers.push_back(makeExtraBlock(main));
        main->subMonthRenderersRows.push_back(row);
        main->subMonthRenderersDayLength.push_back(std::min(daysLeft, DAYS_BY_WEEK));
    }
}

void MonthViewMobile::fillDayLists()
{
    std::vector<ItemList> covering(_cells.size());
    std::vector<ItemList> hidden(_cells.size());
    // A resize comes here without refreshing the cells, so the bound also holds while there are
    // none.
    const int shownCells = std::min(_rowCount * DAYS_BY_WEEK, int(_cells.size()));
    for (const BlockPtr& block : _blocks) {
        const DateRangeMobile& range = block->data()->dateRange();
        // An item that began before the grid is counted from the first cell on.
        for (int index = std::max(0, dayIndexOf(range.start()));
             index < shownCells && range.contains(*_cells[index]->date(), true); ++index) {
            // A hidden cell is passed over without ending the walk, since the item may go on in
            // the cells behind it.
            if (!_cells[index]->isVisible()) {
                continue;
            }
            covering[index].push_back(block->data());
            if (!block->isVisible()) {
                hidden[index].push_back(block->data());
            }
        }
    }
    // Every cell is set, including those with empty lists, so that no cell keeps items from an
    // earlier refresh.
    for (size_t index = 0; index < _cells.size(); ++index) {
        _cells[index]->setItems(covering[index]);
        _cells[index]->setNotDisplayedItems(hidden[index]);
    }
}

OptionalDate MonthViewMobile::dayAt(const std::optional<QPointF>& point) const
{
    // From the back, so that the edge between two cells belongs to the one that begins there.
    const auto cell = std::find_if(_cells.rbegin(), _cells.rend(), [&](const auto& each) {
        return point && each->isVisible() && QRectF(each->position(), each->size()).contains(*point);
    });
    return cell == _cells.rend() ? std::nullopt : (*cell)->date();
}

std::optional<DateRangeMobile> MonthViewMobile::computeSelectionRange() const
{
    const OptionalDate pressed = dayAt(_selection.pressPoint());
    if (!pressed) {
        return std::nullopt;
    }
    // A drag that is over no visible cell falls back to the pressed day alone.
    const OptionalDate reached = calendar().rangeSelectionEnabled() ? dayAt(_selection.movePoint()) : pressed;
    return wholeDays(*pressed, reached.value_or(*pressed));
}

bool MonthViewMobile::isEmptyGrid(DisplayObject* target) const
{
    const MonthDayCellMobile* cell = cellAround(target);
    // Only the cell's own skin counts as empty grid; a press on a text inside it does not begin a
    // selection.
    return cell && target == cell->skin().get();
}

SelectionStart MonthViewMobile::selectionStart() const
{
    // With swipe navigation on, the delay gives a swipe time to move away and cancel the
    // selection.
    return calendar().swipeNavigationEnabled() ? SelectionStart::Delayed : SelectionStart::AtOnce;
}

bool MonthViewMobile::extendsSelection(DisplayObject* target) const
{
    return cellAround(target) != nullptr;
}

bool MonthViewMobile::selectsByClick(const PointerEvent& event) const
{
    // TouchSelection asks isEmptyGrid() first, which ensures that there is a cell around the
    // target. A click on the header is left to the cell, which reports it as a day click.
    return !cellAround(event.targetObject())->isOnHeader(event);
}

void MonthViewMobile::selectionChanged()
{
    setRangeSelectionInProgress(_selection.isSelecting());
    invalidateSkinDisplayList();
}

void MonthViewMobile::reportSelection(const PointerEvent& event)
{
    // A point outside the visible cells yields no range, and then nothing is reported.
    if (const auto range = computeSelectionRange()) {
        calendar().report(CalendarEventMobile::cloneFromMouseEvent(event, CalendarEventMobile::CELL_CLICK,
                                                                   range->start(), range->end()));
    }
}

} // namespace kestrin::calendarlib
