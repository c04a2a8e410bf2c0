#pragma once

#include "runtime/events/EventDispatcher.h"

#include <vector>

namespace kestrin::maplib {

class ShapeCollection;
class TileMap;

/// What a shape collection can hold. The map view shows two kinds: `Poi` and `ShapeOverlay`.
class IShape {
public:
    using Collections = std::vector<WeakRef<ShapeCollection>>;

    virtual ~IShape() = default;

    /// The shape itself, for listening to it without knowing its kind.
    virtual EventDispatcher& dispatcher() = 0;
    /// Does nothing while the shape is on no map.
    virtual void draw() = 0;
    virtual void setMap(TileMap* map) = 0;

    /// The collections that hold the shape, in the order they took it. They keep this list up to date.
    Collections& parentCollections() { return _parentCollections; }
    const Collections& parentCollections() const { return _parentCollections; }
    void setParentCollections(Collections collections) { _parentCollections = std::move(collections); }

private:
    Collections _parentCollections;
};

} // namespace kestrin::maplib
