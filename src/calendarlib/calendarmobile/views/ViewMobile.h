#pragma once

#include "calendarlib/calendarmobile/interfaces/ICalendarMobileDataRenderer.h"
#include "calendarlib/calendarmobile/views/CalendarPart.h"

namespace kestrin::calendarlib {

/// The base of the month view and the day/week view: the date and range that they show, and the pool of
/// blocks.
class ViewMobile : public CalendarPart {
public:
    LocalDateTime currentDate() const { return _currentDate; }
    void setCurrentDate(LocalDateTime date);
    const DateRangeMobile& visibleRange() const { return _visibleRange; }
    void setVisibleRange(const DateRangeMobile& range);
    /// The calendar days from the first visible day to the date's.
    int dayIndexOf(LocalDateTime date) const
    {
        return DateArithmetic::getDaysDifference(date, _visibleRange.start());
    }
    int dayColumnsCount() const { return _dayColumnsCount; }
    void setDayColumnsCount(int count) { _dayColumnsCount = count; }

    /// While set, the next commit makes all blocks anew.
    bool calendarItemRendererChange() const { return _calendarItemRendererChange; }
    void setCalendarItemRendererChange(bool changed);
    /// The calendar ignores swipes meanwhile.
    bool rangeSelectionInProgress() const { return _rangeSelectionInProgress; }
    void setRangeSelectionInProgress(bool inProgress) { _rangeSelectionInProgress = inProgress; }

    /// Makes the next commit refresh the blocks.
    void forceRefresh();

protected:
    using CalendarPart::CalendarPart;

    /// Brings the view up to date with its date, range and items; with `recreate`, from new blocks.
    virtual void refreshItems(bool recreate) = 0;
    void commitProperties() override;

    /// Matches the blocks to the items, so that block k shows item k. Blocks are reused by their place in the
    /// list. Does nothing without an item list.
    void prepareItemRenderersArray(const SharedItemList& items, BlockList& blocks, bool recreate) const;
    /// A further block for the item of a main block.
    BlockPtr makeExtraBlock(const BlockPtr& main) const;
    /// Takes a block and its extra blocks off the display.
    static void removeRenderer(ICalendarMobileDataRenderer& block);
    /// Takes an extra block off the display and out of its item's links.
    static void dropExtraBlock(ICalendarMobileDataRenderer& block);

private:
    BlockPtr makeBlock() const;

    LocalDateTime _currentDate;
    DateRangeMobile _visibleRange;
    int _dayColumnsCount = DateArithmetic::DAYS_BY_WEEK;
    bool _refreshDue = false;
    bool _calendarItemRendererChange = false;
    bool _rangeSelectionInProgress = false;
};

/// Adds the blocks and their extra blocks to a skin, as far as they are not in it yet. The skin may be null.
void addBlocksToSkin(const BlockList& blocks, Skin* skin);

} // namespace kestrin::calendarlib
