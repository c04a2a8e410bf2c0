/*
 * Runs the refresh cycle that views inherit, and keeps a pool of blocks matched to a list of
 * items. Changes only mark a refresh as due, and the next commit calls refreshItems() once for all
 * of them. The view then uses prepareItemRenderersArray() to fit its pool to the items and
 * addBlocksToSkin() to put the blocks on screen.
 */
#include "calendarlib/calendarmobile/views/ViewMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"

namespace kestrin::calendarlib {

void ViewMobile::setCurrentDate(LocalDateTime date)
{
    if (std::exchange(_currentDate, date) != date) {
        forceRefresh();
    }
}

void ViewMobile::setVisibleRange(const DateRangeMobile& range)
{
    if (std::exchange(_visibleRange, range) != range) {
        forceRefresh();
    }
}

void ViewMobile::setCalendarItemRendererChange(bool changed)
{
    _calendarItemRendererChange = changed;
    invalidateProperties();
}

void ViewMobile::forceRefresh()
{
    _refreshDue = true;
    invalidateProperties();
}

void ViewMobile::commitProperties()
{
    // The exchange stands first so that the due flag is cleared even when the renderer has changed
    // too. Both flags are down before refreshItems() runs, so a refresh requested during it is not
    // lost.
    if (std::exchange(_refreshDue, false) || _calendarItemRendererChange) {
        refreshItems(std::exchange(_calendarItemRendererChange, false));
    }
}

// Fits the pool to the items and pairs them by index: with 5 blocks and 3 items the last two
// blocks go and the others are reused. Recreating empties the pool first, so that every block
// comes from the current renderer. Without an item list the pool stays as it is.
void ViewMobile::prepareItemRenderersArray(const SharedItemList& items, BlockList& blocks,
                                           bool recreate) const
{
    if (!items) {
        return;
    }
    while (blocks.size() > (recreate ? 0 : items->size())) {
        removeRenderer(*blocks.back());
        blocks.pop_back();
    }
    while (blocks.size() < items->size()) {
        blocks.push_back(makeBlock());
    }
    for (size_t index = 0; index < blocks.size(); ++index) {
        blocks[index]->setData((*items)[index]);
    }
}

BlockPtr ViewMobile::makeBlock() const
{
    BlockPtr block = calendar().calendarItemRenderer()();
    if (!block) {
        throw Error("calendarItemRenderer made no block");
    }
    return block;
}

BlockPtr ViewMobile::makeExtraBlock(const BlockPtr& main) const
{
    BlockPtr block = makeBlock();
    block->setData(main->data());
    block->primaryItemRenderer = main;
    return block;
}

void ViewMobile::removeRenderer(ICalendarMobileDataRenderer& block)
{
    block.removeFromParent();
    // Extra blocks are children of the skin and not of their main block, so they have to be
    // removed one by one.
    for (const BlockPtr& extra : block.extraBlocks()) {
        extra->removeFromParent();
    }
    block.secondaryItemRenderer = nullptr;
}

// Also cuts the links to the item and to the main block, which makeExtraBlock() set.
void ViewMobile::dropExtraBlock(ICalendarMobileDataRenderer& block)
{
    removeRenderer(block);
    block.setData(nullptr);
    block.primaryItemRenderer = nullptr;
}

void addBlocksToSkin(const BlockList& blocks, Skin* skin)
{
    if (!skin) {
        return;
    }
    for (const BlockPtr& block : blocks) {
        // Blocks that are already in this skin keep their place among its children.
        if (block->parent() != skin) {
            skin->addChild(block);
        }
        addBlocksToSkin(block->extraBlocks(), skin);
    }
    skin->invalidateDisplayList();
}

} // namespace kestrin::calendarlib
