#pragma once

#include "runtime/Trackable.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kestrin {

class DisplayObject;
class Stage;

/// What the secondary button offers over a display object and all inside it. Objects may share one menu.
struct ContextMenu {
    struct Item {
        QString caption;
        /// The item ends with its owner.
        Owner owner;
        std::function<void()> onSelect;
    };

    std::vector<Item> customItems;
    /// Whether the menu ends in an entry that prints the whole stage.
    bool builtInPrint = true;
};

/// The menu of the object or of its nearest ancestor that has one; null when none has.
std::shared_ptr<ContextMenu> nearestContextMenu(const DisplayObject* object);

/// Offers the menu that belongs at a point of the stage, if any, and carries out the choice.
void openContextMenu(Stage& stage, QPoint point);

} // namespace kestrin
