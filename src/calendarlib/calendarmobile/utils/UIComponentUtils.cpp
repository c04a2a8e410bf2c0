/*
 * Adds up the positions of the objects on the way from one to its ancestor.
 */
#include "calendarlib/calendarmobile/utils/UIComponentUtils.h"

namespace kestrin::calendarlib::UIComponentUtils {

std::optional<QPointF> getCoordinatesRelativeToComponent(const DisplayObject* object,
                                                         const DisplayObject* ancestor, QPointF start)
{
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return start;
        }
        // Comes after the test, so the ancestor's own position is left out and a point of the
        // ancestor itself returns unchanged.
        start += object->position();
    }
    return std::nullopt;
}

} // namespace kestrin::calendarlib::UIComponentUtils
