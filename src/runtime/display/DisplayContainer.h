#pragma once

#include "runtime/display/VectorShape.h"

#include <memory>
#include <utility>
#include <vector>

namespace kestrin {

/// A display object with ordered children, bottom first, above a drawing of its own.
class DisplayContainer : public VectorShape {
public:
    DisplayContainer();
    ~DisplayContainer() override;

    /// Takes the child from its former parent; one that is here already only changes its depth. An index out
    /// of range means the nearest end. Raises for null and for a child that would contain itself.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Adds several distinct children, each at the index that it is to have once all of them are in, in one
    /// pass over the list however long it is. The indexes rise; one out of range means the nearest end. A
    /// child that is here already leaves and comes back at its index.
    void addChildrenAt(std::vector<std::pair<int, std::shared_ptr<DisplayObject>>> placed);

    /// Makes a child and adds it on top.
    template <class Child, class... Arguments>
    std::shared_ptr<Child> addNew(Arguments&&... arguments)
    {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child. The child lives on while anyone else holds it.
    void removeChild(const DisplayObject& child);
    void removeAllChildren();

    const DisplayList& children() const override { return _children; }
    int numChildren() const { return int(_children.size()); }
    /// Null when there is none.
    std::shared_ptr<DisplayObject> childAt(int index) const { return _children.value(index); }
    std::shared_ptr<DisplayObject> childByName(const QString& name) const;
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    /// Whether the object is this container or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;

    /// When off, the container itself is the target of the pointer events of everything inside it.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool enabled) { _pointerChildren = enabled; }

private:
    /// Raises for null and for an object that would contain this container.
    void checkNewChild(const DisplayObject* child) const;

    DisplayList _children;
    const DisplayObject* _leaving = nullptr;
    bool _pointerChildren = true;
};

} // namespace kestrin
