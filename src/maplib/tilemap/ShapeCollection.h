#pragma once

#include "maplib/tilemap/IShape.h"
#include "maplib/tilemap/RectLL.h"
#include "runtime/events/EventDispatcher.h"

#include <deque>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace kestrin::maplib {

/// A named, ordered set of shapes. While it is attached to a map view whose zoom lies inside its zoom window,
/// its shapes are on that map. A template argument `Kind` limits an operation to the shapes of that class.
class ShapeCollection : public EventDispatcher {
public:
    using Shapes = std::vector<std::shared_ptr<IShape>>;

    /// Without a name it makes one up.
    explicit ShapeCollection(const std::optional<QString>& name = std::nullopt);
    ~ShapeCollection() override;

    /// Makes a collection and attaches it, which a constructor cannot do: the map shares it.
    static std::shared_ptr<ShapeCollection> create(const std::optional<QString>& name, TileMap* map);
    /// A detached collection with the same settings and the very same shapes.
    std::shared_ptr<ShapeCollection> clone() const;

    const QString& name() const { return _name; }
    /// Raises when the collection's map already has one of that name.
    void setName(const QString& name);

    TileMap* map() const { return _map.get(); }
    /// Leaves the former map and joins the new one, unless that has a collection of the same name.
    void setMap(TileMap* map);
    bool isOnMap() const { return bool(_map); }

    /// Whether a declutter engine may rearrange the collection's POIs.
    bool declutter() const { return _declutter; }
    void setDeclutter(bool declutter);

    /// A level out of range opens that end of the window. The map applies a change at its next refresh.
    int minZoomLevel() const { return _minZoomLevel; }
    void setMinZoomLevel(int level);
    int maxZoomLevel() const { return _maxZoomLevel; }
    void setMaxZoomLevel(int level);
    bool inZoomWindow() const;

    int length() const { return int(_shapes.size()); }
    bool contains(const IShape& shape) const { return _members.contains(&shape); }
    /// -1 for a shape that is not held.
    int indexOf(const IShape& shape) const;
    /// These two give null when there is none.
    std::shared_ptr<IShape> getShapeAtIndex(int index) const;
    std::shared_ptr<IShape> getShapeByKey(const QString& key) const;
    /// None while the shapes have no point at all.
    std::optional<RectLL> boundingRect() const;

    template <class Kind = IShape>
    std::vector<std::shared_ptr<Kind>> getAll() const
    {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto& shape : _shapes) {
            if (auto match = std::dynamic_pointer_cast<Kind>(shape)) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    /// Skips what is held already. An attached collection shows new shapes at once, whatever its window.
    void add(const std::shared_ptr<IShape>& shape, bool fireEvent = true);
    void add(const Shapes& shapes, bool fireEvent = true);
    void add(const ShapeCollection& shapes, bool fireEvent = true) { add(shapes.getAll(), fireEvent); }

    /// False when a shape was not held; the others are removed all the same.
    template <class Kind = IShape>
    bool remove(const Shapes& shapes, bool fireEvent = true)
    {
        const auto self = keepAlive();
        bool allHeld = true;
        for (const auto& shape : shapes) {
            if (dynamic_cast<const Kind*>(shape.get()) && !removeOne(shape, fireEvent)) {
                allHeld = false;
            }
        }
        return allHeld;
    }
    template <class Kind = IShape>
    bool remove(const std::shared_ptr<IShape>& shape, bool fireEvent = true)
    {
        return remove<Kind>(Shapes{shape}, fireEvent);
    }
    template <class Kind = IShape>
    bool remove(const ShapeCollection& shapes, bool fireEvent = true)
    {
        return remove<Kind>(shapes.getAll(), fireEvent);
    }
    template <class Kind = IShape>
    void removeAll(bool fireEvent = true)
    {
        const auto self = keepAlive();
        // Each shape is let go of as soon as it is off the map, while its parts are still in the cache.
        for (auto& shape : getAll()) {
            if (dynamic_cast<const Kind*>(shape.get())) {
                removeOne(shape, fireEvent);
            }
            shape.reset();
        }
    }

    /// Removes all shapes and then adds the given ones, which are anything that `add` takes.
    template <class Kind = IShape, class NewShapes = Shapes>
    void replace(const NewShapes& shapes, bool fireEvent = true)
    {
        const auto self = keepAlive();
        removeAll<Kind>(fireEvent);
        add(shapes, fireEvent);
    }

    // Library-internal

    void showShapes(bool fireEvent = true);
    void hideShapes(bool fireEvent = true);
    void redrawOverlays();
    /// Leaves a shape that another collection still shows.
    void removeShapeFromMap(const std::shared_ptr<IShape>& shape, bool fireEvent = true);
    /// How the map tells a collection that it was attached or detached.
    void recordMap(TileMap* map);

private:
    bool removeOne(const std::shared_ptr<IShape>& shape, bool fireEvent);
    void putShapeOnMap(const std::shared_ptr<IShape>& shape, bool fireEvent);
    bool isShownByAnother(const IShape& shape) const;

    QString _name;
    WeakRef<TileMap> _map;
    bool _declutter = true;
    int _minZoomLevel;
    int _maxZoomLevel;
    // Clearing takes shapes from the front, which costs a deque nothing.
    std::deque<std::shared_ptr<IShape>> _shapes;
    std::unordered_set<const IShape*> _members;
};

} // namespace kestrin::maplib
