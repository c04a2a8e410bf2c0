/*
 * Gives its area to the components that take part in the layout; they then lay themselves out
 * later in the same pass, because parents go first.
 */
#include "runtime/components/Group.h"

namespace kestrin {

void Group::addElement(const std::shared_ptr<Component>& element)
{
    if (element->parent() != this) {
        addChild(element);
        invalidateDisplayList();
    }
}

void Group::setClipsContent(bool clips)
{
    _clipsContent = clips;
    invalidateDisplayList();
}

void Group::updateDisplayList()
{
    const QRectF area({}, size());
    setClipRect(_clipsContent ? std::optional(area) : std::nullopt);
    for (const auto& child : children()) {
        auto* component = dynamic_cast<Component*>(child.get());
        // Components left out of the layout keep the bounds they have.
        if (component && component->includeInLayout()) {
            component->setBounds(area);
        }
    }
}

} // namespace kestrin
