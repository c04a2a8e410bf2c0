#pragma once

#include "runtime/events/EventDispatcher.h"

#include <QStringList>

#include <memory>
#include <unordered_set>
#include <vector>

namespace kestrin::maplib {

class IDeclutter;
class ILeaderLines;
class IShape;
class Poi;
class ShapeCollection;
class TileMap;

/// The shape collections of a map view, in the order they were attached, and the engines that may rearrange
/// their POIs.
class ShapeCollections : public Trackable {
public:
    using List = std::vector<std::shared_ptr<ShapeCollection>>;

    /// Holds the declutter engine back for as long as it lives.
    class DeclutterPause {
    public:
        explicit DeclutterPause(ShapeCollections& collections) : _pauses(collections._declutterPauses)
        {
            ++_pauses;
        }
        DeclutterPause(const DeclutterPause&) = delete;
        DeclutterPause& operator=(const DeclutterPause&) = delete;
        ~DeclutterPause() { --_pauses; }

    private:
        int& _pauses;
    };

    explicit ShapeCollections(TileMap& map) : _map(map) {}

    /// Refuses a collection whose name is taken.
    void add(std::shared_ptr<ShapeCollection> collection, bool fireEvent);
    void remove(std::shared_ptr<ShapeCollection> collection, bool fireEvent);

    /// Null for an unknown name, except that the default collection is made on demand.
    std::shared_ptr<ShapeCollection> get(const QString& name);
    std::shared_ptr<ShapeCollection> defaultCollection();
    const List& attached() const { return _attached; }
    /// These two make the default collection first.
    const List& all();
    QStringList names();

    std::shared_ptr<IShape> shapeByKey(const QString& key) const;
    /// The POIs that show at this zoom, each once, and those of them that an engine may rearrange.
    std::vector<std::shared_ptr<Poi>> displayedPois() const { return shownPois(false); }
    std::vector<std::shared_ptr<Poi>> declutterPois() const { return shownPois(true); }

    /// Shows or hides every collection by its zoom window; due after a change of zoom or map type.
    void update(bool fireEvent = false);
    void redrawOverlays();

    const std::shared_ptr<IDeclutter>& declutter() const { return _declutter; }
    void setDeclutter(std::shared_ptr<IDeclutter> engine);
    const std::shared_ptr<ILeaderLines>& leaderLines() const { return _leaderLines; }
    void setLeaderLines(std::shared_ptr<ILeaderLines> engine);
    void updateDeclutter();

private:
    std::shared_ptr<ShapeCollection> find(const QString& name) const;
    bool isActive(const std::shared_ptr<ShapeCollection>& collection) const;
    std::vector<std::shared_ptr<Poi>> shownPois(bool declutteredOnly) const;

    TileMap& _map;
    List _attached;
    /// Still listed while their shapes are being taken off, when listeners may call back.
    std::unordered_set<const ShapeCollection*> _leaving;
    std::shared_ptr<IDeclutter> _declutter;
    std::shared_ptr<ILeaderLines> _leaderLines;
    int _declutterPauses = 0;
};

} // namespace kestrin::maplib
