/*
 * Keeps shapes in the order they were added and puts them on the attached map or takes them off
 * it. Adding or removing a shape first updates three records that must agree, the ordered list,
 * the set of addresses and the shape's own list of parents, and only then touches the map, so
 * listeners see finished records. POIs go through the map's own methods, while other shapes must
 * be overlays and go straight onto its shape layer. Attaching runs through the map, which reports
 * back by recordMap().
 */
#include "maplib/tilemap/ShapeCollection.h"

#include "maplib/Config.h"
#include "maplib/LatLngCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/overlays/OverlayEvent.h"
#include "maplib/tilemap/overlays/ShapeOverlay.h"
#include "maplib/tilemap/pois/Poi.h"
#include "maplib/tilemap/pois/PoiDepthType.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"
#include "runtime/platform/Platform.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

// A random value of 0.25 gives "ZV250000".
QString randomName()
{
    constexpr double NAME_COUNT = 1'000'000;
    return "ZV" + QString::number(toInt(platform().random() * NAME_COUNT));
}

/// For a shape that is no POI.
std::shared_ptr<ShapeOverlay> asOverlay(const std::shared_ptr<IShape>& shape)
{
    auto overlay = std::dynamic_pointer_cast<ShapeOverlay>(shape);
    if (!overlay) {
        throw Error("ShapeCollection unknown type of shape");
    }
    return overlay;
}

bool hasKey(const IShape& shape, const QString& key)
{
    if (const auto* poi = dynamic_cast<const Poi*>(&shape)) {
        return poi->key() == key;
    }
    const auto* overlay = dynamic_cast<const ShapeOverlay*>(&shape);
    return overlay && overlay->key() == key;
}

void putOn(TileMap& map, const std::shared_ptr<ShapeOverlay>& overlay)
{
    overlay->setMap(&map);
    // Showing runs again for shapes that are already on the map, as after a change of zoom, so the
    // overlay must not be added twice.
    if (!map.shapeLayer().contains(overlay.get())) {
        map.shapeLayer().addChild(overlay);
    }
    overlay->draw();
}

void takeOff(TileMap& map, const std::shared_ptr<ShapeOverlay>& overlay)
{
    // Measured while the overlay is still on the layer; a projection on show is later refreshed
    // for the area that it covered.
    const QRectF covered = overlay->boundsIn(&map);
    map.shapeLayer().removeChild(*overlay);
    overlay->setMap(nullptr);
    overlay->dispatchEvent(OverlayEvent(overlay, OverlayEvent::REMOVED));
    if (map.showingProjection()) {
        map.refreshProjection(covered);
    }
}

} // namespace

ShapeCollection::ShapeCollection(const std::optional<QString>& name)
    : _name(name ? *name : randomName()),
      _minZoomLevel(Config::MIN_MAP_ZOOM_LEVEL),
      _maxZoomLevel(Config::MAX_MAP_ZOOM_LEVEL)
{
}

ShapeCollection::~ShapeCollection()
{
    for (const auto& shape : _shapes) {
        std::erase_if(shape->parentCollections(),
                      [this](const auto& parent) { return !parent || parent == this; });
    }
}

std::shared_ptr<ShapeCollection> ShapeCollection::create(const std::optional<QString>& name, TileMap* map)
{
    auto collection = std::make_shared<ShapeCollection>(name);
    collection->setMap(map);
    return collection;
}

std::shared_ptr<ShapeCollection> ShapeCollection::clone() const
{
    auto copy = std::make_shared<ShapeCollection>(_name);
    copy->_declutter = _declutter;
    copy->_minZoomLevel = _minZoomLevel;
    copy->_maxZoomLevel = _maxZoomLevel;
    // The copy is detached, so this draws nothing, yet each shape now counts the copy among its
    // parents. As the copy shares the name, a map that has the original refuses it.
    copy->add(*this, false);
    return copy;
}

void ShapeCollection::setName(const QString& name)
{
    if (name != _name && _map && _map->getShapeCollection(name)) {
        throw Error("Map already has a shape collection with the name: \"" + name + '"');
    }
    _name = name;
}

void ShapeCollection::setMap(TileMap* map)
{
    if (_map == map) {
        return;
    }
    // The map's list may hold the last other share, so this one keeps the collection alive between
    // leaving and joining.
    const auto self = sharedAs<ShapeCollection>();
    if (_map) {
        _map->removeShapeCollection(self);
    }
    // When the new map refuses the name, the collection stays detached, as it has already left the
    // former.
    if (map) {
        map->addShapeCollection(self);
    }
}

void ShapeCollection::recordMap(TileMap* map)
{
    _map = map;
}

void ShapeCollection::setDeclutter(bool declutter)
{
    if (std::exchange(_declutter, declutter) != declutter && _map) {
        _map->updateDeclutter();
    }
}

void ShapeCollection::setMinZoomLevel(int level)
{
    // The highest level is no valid minimum, though it is a valid maximum; setting it here opens
    // the window down to the lowest.
    const bool valid = level >= Config::MIN_MAP_ZOOM_LEVEL && level < Config::MAX_MAP_ZOOM_LEVEL;
    _minZoomLevel = valid ? level : Config::MIN_MAP_ZOOM_LEVEL;
}

void ShapeCollection::setMaxZoomLevel(int level)
{
    const bool valid = level >= Config::MIN_MAP_ZOOM_LEVEL && level <= Config::MAX_MAP_ZOOM_LEVEL;
    _maxZoomLevel = valid ? level : Config::MAX_MAP_ZOOM_LEVEL;
}

bool ShapeCollection::inZoomWindow() const
{
    return _map && _map->zoom() >= _minZoomLevel && _map->zoom() <= _maxZoomLevel;
}

int ShapeCollection::indexOf(const IShape& shape) const
{
    const auto found = std::ranges::find(_shapes, &shape, &std::shared_ptr<IShape>::get);
    return found == _shapes.end() ? -1 : int(found - _shapes.begin());
}

std::shared_ptr<IShape> ShapeCollection::getShapeAtIndex(int index) const
{
    return index >= 0 && index < length() ? _shapes[index] : nullptr;
}

std::shared_ptr<IShape> ShapeCollection::getShapeByKey(const QString& key) const
{
    // The first match in order wins when several shapes share a key.
    const auto found = std::ranges::find_if(_shapes, [&](const auto& shape) { return hasKey(*shape, key); });
    return found == _shapes.end() ? nullptr : *found;
}

std::optional<RectLL> ShapeCollection::boundingRect() const
{
    LatLngCollection points;
    for (const auto& poi : getAll<Poi>()) {
        points.add(poi->latLng());
    }
    for (const auto& overlay : getAll<ShapeOverlay>()) {
        points.append(overlay->boundingShapePoints());
    }
    return RectLL::around(points.points());
}

void ShapeCollection::add(const std::shared_ptr<IShape>& shape, bool fireEvent)
{
    // The insertion doubles as the test for a shape held already.
    if (!shape || !_members.insert(shape.get()).second) {
        return;
    }
    auto& parents = shape->parentCollections();
    if (std::find(parents.begin(), parents.end(), this) == parents.end()) {
        parents.emplace_back(this);
    }
    _shapes.push_back(shape);
    putShapeOnMap(shape, fireEvent);
}

void ShapeCollection::add(const Shapes& shapes, bool fireEvent)
{
    const auto self = keepAlive();
    for (const auto& shape : shapes) {
        add(shape, fireEvent);
    }
}

bool ShapeCollection::removeOne(const std::shared_ptr<IShape>& shape, bool fireEvent)
{
    // A null shape ends here, because add() never lets one in.
    if (_members.erase(shape.get()) == 0) {
        return false;
    }
    std::erase(shape->parentCollections(), this);
    // The argument must not refer to an element of _shapes itself, since this ends that element
    // while the next line still needs the shape. Callers pass copies.
    _shapes.erase(std::ranges::find(_shapes, shape));
    removeShapeFromMap(shape, fireEvent);
    return true;
}

// These passes walk a copy, because the listeners that they call may add and remove shapes.

void ShapeCollection::showShapes(bool fireEvent)
{
    for (const auto& shape : getAll()) {
        // If a listener for A removes B, the copy still lists B; without this check B would go
        // back on the map.
        if (contains(*shape)) {
            putShapeOnMap(shape, fireEvent);
        }
    }
}

void ShapeCollection::hideShapes(bool fireEvent)
{
    for (const auto& shape : getAll()) {
        if (contains(*shape)) {
            removeShapeFromMap(shape, fireEvent);
        }
    }
}

void ShapeCollection::redrawOverlays()
{
    for (const auto& overlay : getAll<ShapeOverlay>()) {
        overlay->draw();
    }
}

void ShapeCollection::putShapeOnMap(const std::shared_ptr<IShape>& shape, bool fireEvent)
{
    TileMap* map = _map.get();
    if (!map) {
        return;
    }
    TileMapEvent added(TileMapEvent::SHAPE_ADDED);
    added.setShape(shape);
    if (const auto poi = std::dynamic_pointer_cast<Poi>(shape)) {
        map->internalAddPoi(poi, PoiDepthType::ADD_TO_TOP);
    } else {
        putOn(*map, asOverlay(shape));
    }
    if (fireEvent) {
        map->dispatchEvent(added);
    }
}

void ShapeCollection::removeShapeFromMap(const std::shared_ptr<IShape>& shape, bool fireEvent)
{
    TileMap* map = _map.get();
    // The map is tested first because isShownByAnother() relies on it.
    if (!shape || !map || isShownByAnother(*shape)) {
        return;
    }
    if (const auto poi = std::dynamic_pointer_cast<Poi>(shape)) {
        map->internalRemovePoi(*poi, false);
        poi->dispatchEvent(PoiEvent(PoiEvent::REMOVED));
    } else {
        takeOff(*map, asOverlay(shape));
    }
    if (fireEvent) {
        map->dispatchEvent(TileMapEvent(TileMapEvent::SHAPE_REMOVED));
    }
}

bool ShapeCollection::isShownByAnother(const IShape& shape) const
{
    // A shape held by two collections stays while the other one's window includes the zoom: at
    // zoom 5, a collection for 1 to 4 leaves it on the map if one for 3 to 8 holds it too.
    return std::ranges::any_of(_map->shapeCollections(), [&](const auto& other) {
        return other.get() != this && other->contains(shape) && other->inZoomWindow();
    });
}

} // namespace kestrin::maplib
