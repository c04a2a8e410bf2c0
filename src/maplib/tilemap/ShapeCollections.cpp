/*
 * Attaches and detaches a map's collections and, after each such change, applies the zoom windows
 * anew through update(). Hiding and showing call listeners that may call back in, so update()
 * walks a copy, isActive() filters out collections that have gone or are going, and pauses hold
 * the declutter engine until the outermost pass is over. The engine then works on settled shapes.
 */
#include "maplib/tilemap/ShapeCollections.h"

#include "maplib/tilemap/IDeclutter.h"
#include "maplib/tilemap/ILeaderLines.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Log.h"

#include <QScopeGuard>

#include <algorithm>

namespace kestrin::maplib {

void ShapeCollections::add(std::shared_ptr<ShapeCollection> collection, bool fireEvent)
{
    if (!collection || collection->map() == &_map) {
        return;
    }
    if (find(collection->name())) {
        debugLog("A shape collection named " + collection->name() + " already exists on the map.");
        return;
    }
    // Leaving the former map takes the shapes off it. The new map must be recorded before
    // update(), which skips collections that isActive() rejects.
    collection->setMap(nullptr);
    collection->recordMap(&_map);
    _attached.push_back(std::move(collection));
    update(fireEvent);
}

void ShapeCollections::remove(std::shared_ptr<ShapeCollection> collection, bool fireEvent)
{
    if (!isActive(collection)) {
        return;
    }
    {
        // The block ends this pause before update(), whose call of updateDeclutter() would do
        // nothing under it.
        const DeclutterPause pause(*this);
        // Hiding needs the map still recorded, so the collection stays attached until then; this
        // mark keeps an update() by a listener from showing its shapes again.
        _leaving.insert(collection.get());
        // Runs even if hiding raises, so that no half-detached collection stays behind.
        const auto detach = qScopeGuard([&] {
            _leaving.erase(collection.get());
            std::erase(_attached, collection);
            collection->recordMap(nullptr);
        });
        collection->hideShapes(fireEvent);
    }
    update(fireEvent);
}

std::shared_ptr<ShapeCollection> ShapeCollections::get(const QString& name)
{
    return name == TileMap::DEFAULT_SHAPE_COLLECTION ? defaultCollection() : find(name);
}

std::shared_ptr<ShapeCollection> ShapeCollections::defaultCollection()
{
    auto collection = find(TileMap::DEFAULT_SHAPE_COLLECTION);
    if (!collection) {
        collection = std::make_shared<ShapeCollection>(TileMap::DEFAULT_SHAPE_COLLECTION);
        add(collection, true);
    }
    return collection;
}

const ShapeCollections::List& ShapeCollections::all()
{
    defaultCollection();
    // A live reference: attaching or detaching changes the list under a caller that is walking it.
    return _attached;
}

QStringList ShapeCollections::names()
{
    QStringList names;
    for (const auto& collection : all()) {
        names.append(collection->name());
    }
    return names;
}

std::shared_ptr<IShape> ShapeCollections::shapeByKey(const QString& key) const
{
    for (const auto& collection : _attached) {
        if (auto shape = collection->getShapeByKey(key)) {
            return shape;
        }
    }
    return nullptr;
}

void ShapeCollections::update(bool fireEvent)
{
    {
        const DeclutterPause pause(*this);
        // Hiding a shape can attach the default collection, and listeners can detach any, so walk a copy.
        for (const auto& collection : List(_attached)) {
            if (!isActive(collection)) {
                continue;
            }
            if (collection->inZoomWindow()) {
                collection->showShapes(fireEvent);
            } else {
                _map.infoWindow()->hide();
                collection->hideShapes(fireEvent);
            }
        }
    }
    // Under an outer pause this does nothing: an update() within another takes the count from 1 to
    // 2 and back to 1, and the outer one runs the engine at 0.
    updateDeclutter();
}

void ShapeCollections::redrawOverlays()
{
    for (const auto& collection : List(_attached)) {
        collection->redrawOverlays();
    }
}

void ShapeCollections::setDeclutter(std::shared_ptr<IDeclutter> engine)
{
    if (const auto former = std::exchange(_declutter, std::move(engine))) {
        former->removeEventListeners(this);
        former->remove();
        former->setMap(nullptr);
    }
    if (_declutter) {
        _declutter->setMap(&_map);
        _declutter->addEventListener(IDeclutter::DECLUTTER_COMPLETE, this,
                                     [](Event& event) { event.stopImmediatePropagation(); });
    }
    updateDeclutter();
}

void ShapeCollections::setLeaderLines(std::shared_ptr<ILeaderLines> engine)
{
    DisplayContainer& layer = _map.movingLayer();
    if (const auto former = std::exchange(_leaderLines, std::move(engine))) {
        layer.removeChild(*former);
    }
    if (_leaderLines) {
        // Right after the shape layer: if that is child 2, the lines become child 3. The index is
        // read after the former lines have gone, as their removal may shift it.
        layer.addChildAt(_leaderLines, layer.childIndex(_map.shapeLayer()) + 1);
        _leaderLines->setMap(&_map);
        _leaderLines->drawAllLines();
    }
}

void ShapeCollections::updateDeclutter()
{
    // A share of its own, in case a callback replaces the engine during the calls below.
    const auto engine = _declutter;
    if (!engine || _declutterPauses > 0) {
        return;
    }
    engine->remove();
    if (!_map.showingProjection()) {
        engine->update();
    } else if (_leaderLines) {
        _leaderLines->drawAllLines();
    }
}

std::shared_ptr<ShapeCollection> ShapeCollections::find(const QString& name) const
{
    const auto found = std::ranges::find(_attached, name, &ShapeCollection::name);
    return found == _attached.end() ? nullptr : *found;
}

bool ShapeCollections::isActive(const std::shared_ptr<ShapeCollection>& collection) const
{
    return collection && collection->map() == &_map && !_leaving.contains(collection.get());
}

std::vector<std::shared_ptr<Poi>> ShapeCollections::shownPois(bool declutteredOnly) const
{
    std::vector<std::shared_ptr<Poi>> shown;
    std::unordered_set<const Poi*> seen;
    for (const auto& collection : _attached) {
        if (!collection->inZoomWindow() || (declutteredOnly && !collection->declutter())) {
            continue;
        }
        for (auto& poi : collection->getAll<Poi>()) {
            // The insertion comes last, so a POI is marked as seen only when it is listed. One
            // held by two collections takes its place from the first that is not skipped above.
            if (poi->map() == &_map && poi->inZoomWindow() && seen.insert(poi.get()).second) {
                shown.push_back(std::move(poi));
            }
        }
    }
    return shown;
}

} // namespace kestrin::maplib
