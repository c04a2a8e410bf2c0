#pragma once

#include "calendarlib/calendarmobile/model/CalendarItemMobile.h"
#include "runtime/components/Component.h"

namespace kestrin::calendarlib {

class ICalendarMobileDataRenderer;

using BlockPtr = std::shared_ptr<ICalendarMobileDataRenderer>;
using BlockList = std::vector<BlockPtr>;
using BlockFactory = std::function<BlockPtr()>;

/// The base of the blocks that show items. An item that crosses midnight, or the end of a week row, has a
/// main block and extra ones; the views link them and place them.
class ICalendarMobileDataRenderer : public Component {
public:
    const ItemPtr& data() const { return _data; }
    virtual void setData(ItemPtr item);

    /// The secondary blocks, day by day, and then those of the further week rows.
    BlockList extraBlocks() const;

    // These two also hold for the blocks of the further week rows.
    void setVisible(bool visible) override;
    void setIncludeInLayout(bool include) override;

    /// On an extra block, the item's main block.
    WeakRef<ICalendarMobileDataRenderer> primaryItemRenderer;

    /// The block of the next day, and the hours that it shows from 00:00. Around a day that the clocks
    /// shorten, a timed item can touch three days; its secondary block then has one of its own.
    BlockPtr secondaryItemRenderer;
    double secondaryItemRendererHoursCount = 0;

    /// The blocks of a month bar's further week rows, with the row and the number of days of each.
    BlockList subMonthRenderers;
    std::vector<int> subMonthRenderersRows;
    std::vector<int> subMonthRenderersDayLength;

protected:
    using Component::Component;

private:
    ItemPtr _data;
};

} // namespace kestrin::calendarlib
