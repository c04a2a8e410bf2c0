/*
 * Finds the display object behind an event by a checked cast.
 */
#include "runtime/input/PointerEvent.h"

#include "runtime/display/DisplayObject.h"

namespace kestrin {

DisplayObject* PointerEvent::targetObject() const
{
    return dynamic_cast<DisplayObject*>(target());
}

} // namespace kestrin
