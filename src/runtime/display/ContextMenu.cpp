/*
 * Finds the menu that applies at a point, offers its captions and runs the item chosen.
 */
#include "runtime/display/ContextMenu.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Platform.h"

namespace kestrin {

std::shared_ptr<ContextMenu> nearestContextMenu(const DisplayObject* object)
{
    while (object && !object->contextMenu()) {
        object = object->parent();
    }
    return object ? object->contextMenu() : nullptr;
}

void openContextMenu(Stage& stage, QPoint point)
{
    const auto menu = nearestContextMenu(stage.objectAt(point));
    if (!menu) {
        return;
    }
    // A copy, since objects may share the menu: neither dropping items without an owner nor adding
    // the print entry may alter it.
    std::vector<ContextMenu::Item> items = menu->customItems;
    std::erase_if(items, [](const ContextMenu::Item& item) { return !item.owner; });
    if (menu->builtInPrint) {
        items.push_back({"Print...", &stage,
                         [&stage] { platform().print(capture(stage.root(), stage.rect(), Qt::white)); }});
    }

    QStringList captions;
    for (const ContextMenu::Item& item : items) {
        captions << item.caption;
    }
    // Captions and items stand in the same order, so the index chosen among the captions picks the
    // item. Without a choice nothing runs.
    if (const auto choice = platform().chooseFromMenu(captions, stage.mapToGlobal(point))) {
        runFor(items.at(*choice).owner, items.at(*choice).onSelect);
    }
}

} // namespace kestrin
