/*
 * Keeps an ordered list of children in step with each child's parent pointer, and tells subtrees
 * when they come onto a stage or are about to leave it. Children are announced once they are in
 * the list, and before they are taken out of it. Listeners can change the tree during an
 * announcement, so the steps that follow one look parents and indexes up again.
 */
#include "runtime/display/DisplayContainer.h"

#include "runtime/Error.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kestrin {
namespace {

void announce(DisplayObject& object, EventType<Event> type)
{
    // A listener may rearrange the tree, so walk a copy.
    const DisplayList children = object.children();
    object.dispatchEvent(Event(type));
    for (const auto& child : children) {
        if (child->parent() == &object) {
            announce(*child, type);
        }
    }
}

} // namespace

DisplayContainer::DisplayContainer()
{
    setPointerEnabled(true);
}

DisplayContainer::~DisplayContainer()
{
    // Children may live on with other holders, so their raw pointers to this container must be
    // cleared.
    for (const auto& child : std::as_const(_children)) {
        child->setParent(nullptr);
    }
}

void DisplayContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    addChildAt(std::move(child), numChildren());
}

void DisplayContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    // Checked before anything moves, so that a refused child stays where it was.
    checkNewChild(child.get());
    if (child->parent() == this) {
        setChildIndex(*child, index);
        return;
    }
    // A listener that hears the child leave may give it yet another parent.
    while (child->parent()) {
        child->removeFromParent();
    }
    // Listeners may have changed this list while the child left its old parent, so the index is
    // clamped to the length it has now.
    _children.insert(std::clamp(index, 0, numChildren()), child);
    child->setParent(this);
    invalidate();
    if (stage()) {
        announce(*child, ADDED_TO_STAGE);
    }
}

void DisplayContainer::addChildrenAt(std::vector<std::pair<int, std::shared_ptr<DisplayObject>>> placed)
{
    // All are checked before the first one moves, so one bad child leaves the tree as it was.
    for (const auto& [index, child] : placed) {
        checkNewChild(child.get());
    }
    for (const auto& [index, child] : placed) {
        while (child->parent()) {
            child->removeFromParent();
        }
    }
    DisplayList merged;
    merged.reserve(_children.size() + qsizetype(placed.size()));
    auto next = placed.cbegin();
    for (auto old = _children.cbegin(); old != _children.cend() || next != placed.cend();) {
        // The length merged so far is the index of the next slot. With A and B here, X placed at 1
        // and Y at 3, the result is A, X, B, Y. An index past the end waits until the old children
        // run out.
        const bool placedHere =
            next != placed.cend() && (old == _children.cend() || next->first <= merged.size());
        merged.append(placedHere ? (next++)->second : *old++);
    }
    _children = std::move(merged);
    for (const auto& [index, child] : placed) {
        child->setParent(this);
    }
    invalidate();
    if (stage()) {
        for (const auto& [index, child] : placed) {
            // A listener of an earlier child may have taken a later one away.
            if (child->parent() == this) {
                announce(*child, ADDED_TO_STAGE);
            }
        }
    }
}

void DisplayContainer::checkNewChild(const DisplayObject* child) const
{
    if (!child) {
        throw Error("A child must not be null");
    }
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child) {
            throw Error("An object cannot be added to itself or to anything inside it");
        }
    }
}

void DisplayContainer::removeChild(const DisplayObject& child)
{
    // An object that is not a child has index -1, for which the list gives null. The pointer held
    // here also keeps the child alive while listeners run.
    const auto removed = childAt(childIndex(child));
    if (!removed) {
        return;
    }
    const auto held = keepAlive();
    // A listener may answer by removing the same child, which must not announce it again.
    if (stage() && _leaving != &child) {
        const QScopedValueRollback leaving(_leaving, &child);
        announce(*removed, REMOVED_FROM_STAGE);
    }
    // If a listener has removed the child already, the index is now -1 and nothing is left to do.
    // Otherwise it may have shifted, so the earlier one cannot be reused.
    if (const int index = childIndex(child); index >= 0) {
        removed->setParent(nullptr);
        _children.removeAt(index);
        invalidate();
    }
}

void DisplayContainer::removeAllChildren()
{
    for (const auto& child : DisplayList(_children)) {
        removeChild(*child);
    }
}

std::shared_ptr<DisplayObject> DisplayContainer::childByName(const QString& name) const
{
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

int DisplayContainer::childIndex(const DisplayObject& child) const
{
    if (child.parent() != this) {
        return -1;
    }
    // From both ends, so that emptying a long list in either order takes linear time.
    for (int low = 0, high = numChildren() - 1;; ++low, --high) {
        if (_children[low].get() == &child) {
            return low;
        }
        if (_children[high].get() == &child) {
            return high;
        }
    }
}

void DisplayContainer::setChildIndex(const DisplayObject& child, int index)
{
    const int from = childIndex(child);
    if (from < 0) {
        return;
    }
    if (const int to = std::clamp(index, 0, numChildren() - 1); to != from) {
        // The child is taken out before it goes in again, so the index is its final one: moving A
        // to 2 in A, B, C gives B, C, A.
        _children.insert(to, _children.takeAt(from));
        invalidate();
    }
}

bool DisplayContainer::contains(const DisplayObject* object) const
{
    while (object && object != this) {
        object = object->parent();
    }
    return object != nullptr;
}

} // namespace kestrin
