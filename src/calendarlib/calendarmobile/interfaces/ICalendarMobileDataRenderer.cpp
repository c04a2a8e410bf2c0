/*
 * Keeps the blocks of a month bar's further week rows in step with the main block, and gathers an
 * item's extra blocks by walking the links between them.
 */
#include "calendarlib/calendarmobile/interfaces/ICalendarMobileDataRenderer.h"

namespace kestrin::calendarlib {

void ICalendarMobileDataRenderer::setData(ItemPtr item)
{
    _data = std::move(item);
    invalidateProperties();
}

BlockList ICalendarMobileDataRenderer::extraBlocks() const
{
    BlockList blocks;
    // Each secondary block holds the next, so an item on three days yields two blocks here, in day
    // order.
    for (BlockPtr block = secondaryItemRenderer; block; block = block->secondaryItemRenderer) {
        blocks.push_back(block);
    }
    blocks.insert(blocks.end(), subMonthRenderers.begin(), subMonthRenderers.end());
    return blocks;
}

void ICalendarMobileDataRenderer::setVisible(bool visible)
{
    if (visible != isVisible()) {
        Component::setVisible(visible);
        invalidateDisplayList();
    }
    // Runs even when this block's own state is unchanged, since a row block added later may still
    // differ.
    for (const BlockPtr& block : subMonthRenderers) {
        block->setVisible(visible);
    }
}

void ICalendarMobileDataRenderer::setIncludeInLayout(bool include)
{
    Component::setIncludeInLayout(include);
    for (const BlockPtr& block : subMonthRenderers) {
        block->setIncludeInLayout(include);
    }
}

} // namespace kestrin::calendarlib
