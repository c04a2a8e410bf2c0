/*
 * Feeds the skin parts of the week and day view. Setters store a value and mark what is due;
 * commitProperties then rebuilds column headers and has the hour parts measured again. A refresh
 * turns the item lists into blocks, chains extra blocks to timed items that run over several days,
 * and hands the results to the grid and the band. Blocks, headers and settings live here rather
 * than in the skin, so they outlast a change of skin, while the part pointers are looked up anew.
 */
#include "calendarlib/calendarmobile/views/DayWeekViewMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "calendarlib/calendarmobile/views/Arrow.h"
#include "calendarlib/calendarmobile/views/DayCellsMobile.h"
#include "calendarlib/calendarmobile/views/DayHeadersMobile.h"
#include "calendarlib/calendarmobile/views/HourBarMobile.h"

namespace kestrin::calendarlib {

HourScale hourScaleOf(const DVCalendarMobile& calendar)
{
    return {calendar.startHour(), calendar.endHour(), calendar.hourHeight()};
}

void DayWeekViewMobile::setHeaderLinesCount(int count)
{
    // Stored even without a band, for attachSkin to pass on later.
    _headerLinesCount = count;
    if (_dayHeaders) {
        _dayHeaders->setLinesCount(count);
    }
}

void DayWeekViewMobile::setColumnModeEnabled(bool enabled)
{
    if (std::exchange(_columnModeEnabled, enabled) != enabled) {
        // The headers are not rebuilt here but in commitProperties, which reads this flag.
        _columnHeadersDue = true;
        forceRefresh();
    }
}

void DayWeekViewMobile::setColumnCount(int count)
{
    if (std::exchange(_columnCount, count) != count) {
        // Only redraws: existing headers keep the count they were built with until column mode is
        // switched on again or a skin is attached.
        invalidateSkinDisplayList();
    }
}

void DayWeekViewMobile::setHoursChanged(bool changed)
{
    _hoursChanged = changed;
    invalidateProperties();
}

void DayWeekViewMobile::commitProperties()
{
    ViewMobile::commitProperties();
    // The flag is cleared before the work, so one request leads to one rebuild.
    if (std::exchange(_columnHeadersDue, false)) {
        updateColumnsHeaders();
    }
    if (std::exchange(_hoursChanged, false)) {
        for (SkinnableComponent* part : std::initializer_list<SkinnableComponent*>{hourBar(), dayCells()}) {
            if (part) {
                part->invalidateSkinSize();
                part->invalidateSkinProperties();
            }
        }
    }
}

void DayWeekViewMobile::refreshItems(bool recreate)
{
    // The grid has either one column or seven: a range of three days also gets seven.
    setDayColumnsCount(visibleRange().getDurationInDays() > 1 ? DateArithmetic::DAYS_BY_WEEK : 1);
    if (_dayCells) {
        prepareItemRenderersArray(_cellItems, _cellBlocks, recreate);
        for (const BlockPtr& block : _cellBlocks) {
            // Has to run on each refresh, since a block that is kept may now cover more or fewer
            // days.
            prepareSplitEvent(block);
        }
        _dayCells->setItemRenderers(_cellBlocks);
    }
    if (_dayHeaders) {
        prepareItemRenderersArray(_headerItems, _headerBlocks, recreate);
        _dayHeaders->setItemRenderers(_headerBlocks);
    }
    invalidateSkinDisplayList();
}

// Links one block per day through secondaryItemRenderer, each storing the end of the piece after
// its own. With three pieces, the main block stores pieces[1].to, the second pieces[2].to, and the
// third 0 with no link.
void DayWeekViewMobile::prepareSplitEvent(const BlockPtr& main) const
{
    const std::vector<DayPiece> pieces = splitByDay(main->data()->dateRange());
    BlockPtr block = main;
    for (size_t index = 1; index < pieces.size(); ++index) {
        // Extra blocks from an earlier refresh are used again.
        if (!block->secondaryItemRenderer) {
            block->secondaryItemRenderer = makeExtraBlock(main);
        }
        block->secondaryItemRendererHoursCount = pieces[index].to;
        block = block->secondaryItemRenderer;
        // A reused block may still hold older data.
        block->setData(main->data());
    }

    block->secondaryItemRendererHoursCount = 0;
    // When an item shrinks from three days to two, the third block is unlinked here and then
    // dropped. This also ends the chain of an item that now fits in one day.
    if (const BlockPtr surplus = std::exchange(block->secondaryItemRenderer, nullptr)) {
        dropExtraBlock(*surplus);
    }
}

void DayWeekViewMobile::updateColumnsHeaders()
{
    const auto headerOfColumn = calendar().columnHeaderFunction();
    if (_columnModeEnabled && !headerOfColumn) {
        // The headers that there are stay, in the skin of the moment.
        for (const auto& header : _columnHeaders) {
            addToSkin(header);
        }
        return;
    }
    // Old headers go in both remaining cases, mode off and rebuild, so none is shown twice.
    for (const auto& header : std::exchange(_columnHeaders, {})) {
        header->removeFromParent();
    }
    if (!_columnModeEnabled) {
        return;
    }

    // The header function is asked once per column, and its answers are repeated for each day.
    std::vector<ColumnHeaderData> columns;
    columns.reserve(_columnCount);
    for (int column = 0; column < _columnCount; ++column) {
        columns.push_back(headerOfColumn(column));
    }
    // Three columns give 21 headers; that of a column on a day is at day * 3 + column. Seven days
    // are built even when a single day is shown.
    for (int day = 0; day < DateArithmetic::DAYS_BY_WEEK; ++day) {
        for (const ColumnHeaderData& data : columns) {
            _columnHeaders.push_back(std::make_shared<ColumnHeaderMobile>());
            _columnHeaders.back()->setData(data);
            addToSkin(_columnHeaders.back());
        }
    }
}

void DayWeekViewMobile::attachSkin()
{
    // The parts have to be looked up first, as the calls below work on them.
    _hourBar = skin()->part<HourBarMobile>("hourBar");
    _dayCells = skin()->part<DayCellsMobile>("dayCells");
    _dayHeaders = skin()->part<DayHeadersMobile>("dayHeaders");
    _upArrow = skin()->part<Arrow>("upArrow");
    if (_upArrow) {
        _upArrow->addEventListener(PointerEvent::CLICK, this, &DayWeekViewMobile::upArrowClickHandler);
    }
    applyUpArrowStyle();
    // Passes the stored count to the band of the new skin.
    setHeaderLinesCount(_headerLinesCount);
    // The new skin has no column headers yet.
    _columnHeadersDue = true;
    forceRefresh();
}

void DayWeekViewMobile::detachSkin()
{
    if (_upArrow) {
        // Needs the pointer, so it precedes the resets below.
        _upArrow->removeEventListeners(this);
    }
    _hourBar = nullptr;
    _dayCells = nullptr;
    _dayHeaders = nullptr;
    _upArrow = nullptr;
}

void DayWeekViewMobile::styleChanged()
{
    ViewMobile::styleChanged();
    applyUpArrowStyle();
}

void DayWeekViewMobile::applyUpArrowStyle()
{
    // Styles can change while there is no skin or the skin has no such part.
    if (_upArrow) {
        _upArrow->setStyleName(style().text("upArrowStyleName"));
    }
}

void DayWeekViewMobile::upArrowClickHandler(const PointerEvent& event)
{
    // Reports the whole visible range, not a single day.
    calendar().report(CalendarEventMobile::cloneFromMouseEvent(event, CalendarEventMobile::UP_CLICK,
                                                               visibleRange().start(), visibleRange().end()));
}

} // namespace kestrin::calendarlib
