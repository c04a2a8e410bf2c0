/*
 * Finds an object at a point by walking the tree from the front: children from last to first, then
 * the object's own content. The point is mapped into each child's coordinates on the way down. A
 * null from `accept` does not end the walk, which goes on to what lies beneath.
 */
#include "runtime/display/HitTest.h"

#include "runtime/display/DisplayContainer.h"

namespace kestrin {
namespace {

/// Walks what has drawn at the point, topmost first, until `accept` makes something of it.
template <class Accept>
DisplayObject* search(const DisplayObject& object, QPointF point, const DisplayObject* ignored, Accept accept)
{
    if (&object == ignored || !object.paintBounds().contains(point)) {
        return nullptr;
    }
    const DisplayList& children = object.children();
    for (auto entry = children.rbegin(); entry != children.rend(); ++entry) {
        const DisplayObject& child = **entry;
        if (!child.isVisible() || child.isMask() || child.blendMode() == BlendMode::Erase) {
            continue;
        }
        bool hasArea = false;
        // A child scaled to 0 has no inverse and no area to hit.
        const QTransform toChild = child.transform().inverted(&hasArea);
        if (DisplayObject* found = hasArea ? search(child, toChild.map(point), ignored, accept) : nullptr) {
            return found;
        }
    }
    return object.contentContains(point) ? accept(const_cast<DisplayObject&>(object)) : nullptr;
}

DisplayObject* targetFor(DisplayObject& drawn)
{
    DisplayObject* target =
        drawn.pointerEnabled() || dynamic_cast<DisplayContainer*>(&drawn) ? &drawn : drawn.parent();
    // The walk goes on to the root, so the outermost ancestor with `pointerChildren` off becomes
    // the target, which must then have its own pointer enabled.
    for (DisplayContainer* ancestor = drawn.parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->pointerChildren()) {
            target = ancestor;
        }
    }
    return target && target->pointerEnabled() ? target : nullptr;
}

} // namespace

DisplayObject* drawnObjectAt(const DisplayObject& top, QPointF point, const DisplayObject* ignored)
{
    return search(top, point, ignored, [](DisplayObject& drawn) { return &drawn; });
}

DisplayObject* pointerTargetAt(const DisplayObject& top, QPointF point)
{
    return search(top, point, nullptr, targetFor);
}

} // namespace kestrin
