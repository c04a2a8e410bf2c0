#pragma once

#include "runtime/display/DisplayContainer.h"

#include <optional>

/// Walks up the display tree, for the touch selection of the views.
namespace kestrin::calendarlib::UIComponentUtils {

/// A point of the object in the coordinates of an ancestor, by positions alone: scale and rotation are not
/// applied. None when the ancestor is not above the object.
std::optional<QPointF> getCoordinatesRelativeToComponent(const DisplayObject* object,
                                                         const DisplayObject* ancestor, QPointF start = {});

/// The object itself if it is of the class, else its nearest ancestor that is; null when there is none.
template <class Wanted>
Wanted* getFirstParentOfThatType(DisplayObject* object)
{
    for (; object; object = object->parent()) {
        if (auto* wanted = dynamic_cast<Wanted*>(object)) {
            return wanted;
        }
    }
    return nullptr;
}

} // namespace kestrin::calendarlib::UIComponentUtils
