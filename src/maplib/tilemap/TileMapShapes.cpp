// What the map view carries: shape collections, points of interest and their windows.

#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/TileMapParts.h"

namespace kestrin::maplib {

// Shape collections

void TileMap::addShapeCollection(const std::shared_ptr<ShapeCollection>& collection, bool fireEvent)
{
    _parts->collections.add(collection, fireEvent);
}

void TileMap::removeShapeCollection(const std::shared_ptr<ShapeCollection>& collection, bool fireEvent)
{
    _parts->collections.remove(collection, fireEvent);
}

void TileMap::replaceShapeCollection(const std::shared_ptr<ShapeCollection>& oldCollection,
                                     std::shared_ptr<ShapeCollection> newCollection, bool fireEvent)
{
    // Removing comes first so that passing the same collection twice still leaves it attached; the
    // other order would end with it removed. Both steps get the same flag, so a replacement is
    // reported as a removal and an addition, not as one change.
    _parts->collections.remove(oldCollection, fireEvent);
    _parts->collections.add(std::move(newCollection), fireEvent);
}

// The methods for the default collection call this without a name and use the result unchecked, so
// get() must not return null for that case.
std::shared_ptr<ShapeCollection> TileMap::getShapeCollection(const QString& name)
{
    return _parts->collections.get(name);
}

int TileMap::shapeCollectionCount()
{
    // Counts what shapeCollections() lists, so the two agree. The size is narrowed to int.
    return int(_parts->collections.all().size());
}

QStringList TileMap::shapeCollectionNames()
{
    return _parts->collections.names();
}

std::vector<std::shared_ptr<ShapeCollection>> TileMap::shapeCollections()
{
    return _parts->collections.all();
}

// Despite the similar name this is not shapeCollections(): it asks for the attached collections,
// while the other asks for all.
std::vector<std::shared_ptr<ShapeCollection>> TileMap::getShapeCollections() const
{
    return _parts->collections.attached();
}

std::shared_ptr<IShape> TileMap::getShapeByKey(const QString& key) const
{
    return _parts->collections.shapeByKey(key);
}

void TileMap::updateShapeCollections()
{
    _parts->collections.update();
}

// The default collection

void TileMap::addShape(const std::shared_ptr<IShape>& shape, bool fireEvent)
{
    // Shapes given without a collection go to the default one. Shapes in named collections are not
    // affected by this method or its siblings below.
    getShapeCollection()->add(shape, fireEvent);
}

void TileMap::addShapes(const std::vector<std::shared_ptr<IShape>>& shapes, bool fireEvent)
{
    getShapeCollection()->add(shapes, fireEvent);
}

void TileMap::addShapes(const ShapeCollection& shapes, bool fireEvent)
{
    // Only the shapes that getAll() returns now are passed on. The given collection is not
    // attached itself, so shapes added to it later do not follow.
    addShapes(shapes.getAll(), fireEvent);
}

void TileMap::removeShape(const std::shared_ptr<IShape>& shape, bool fireEvent)
{
    getShapeCollection()->remove(shape, fireEvent);
}

void TileMap::removeShapes(bool fireEvent)
{
    // Clears the default collection only; others keep their shapes. MAP_CLEARED is sent after the
    // removal, so a listener that calls shapes() sees the result, and a silent call sends no such
    // event.
    getShapeCollection()->removeAll(fireEvent);
    if (fireEvent) {
        dispatchEvent(TileMapEvent(TileMapEvent::MAP_CLEARED));
    }
}

void TileMap::replaceShapes(const std::vector<std::shared_ptr<IShape>>& shapes, bool fireEvent)
{
    // Leaves the exchange to the collection and, unlike removeShapes(), dispatches no MAP_CLEARED
    // from here.
    getShapeCollection()->replace(shapes, fireEvent);
}

void TileMap::replaceShapes(const ShapeCollection& shapes, bool fireEvent)
{
    replaceShapes(shapes.getAll(), fireEvent);
}

std::vector<std::shared_ptr<IShape>> TileMap::shapes()
{
    return getShapeCollection()->getAll();
}

// Points of interest

std::vector<std::shared_ptr<Poi>> TileMap::displayedPois() const
{
    // Asks the collections, not the point-of-interest layer, although adding, removing and
    // updating single points below go to the layer.
    return _parts->collections.displayedPois();
}

std::vector<std::shared_ptr<Poi>> TileMap::declutterPois() const
{
    return _parts->collections.declutterPois();
}

// Puts the point straight into the layer at the given depth, without entering it in a shape
// collection. Callers that want it listed in shapes() use addShape().
void TileMap::internalAddPoi(const std::shared_ptr<Poi>& poi, PoiDepthType depthType)
{
    _parts->pois->add(poi, depthType);
}

void TileMap::internalRemovePoi(Poi& poi, bool fireEvent)
{
    _parts->pois->remove(poi, fireEvent);
}

void TileMap::updatePoi(Poi& poi)
{
    _parts->pois->update(poi);
}

void TileMap::updatePois()
{
    _parts->pois->updateAll();
}

// The layer must exist, since the pointer is dereferenced untested. The reference is mutable even
// when the map is const.
PoiLayer& TileMap::poiLayer() const
{
    return *_parts->pois;
}

// Works as the filter for handleEvent(), which does not look at its event: admitting another type
// here would also run the zoom windows for it.
bool TileMap::handlesEvent(EventKey type) const
{
    return type == TileMapEvent::ZOOM_END;
}

void TileMap::handleEvent(Event& /*event*/)
{
    // An event may find the parts or the layer absent, so both are tested before points are
    // matched to the new zoom level.
    if (_parts && _parts->pois) {
        _parts->pois->applyZoomWindows();
    }
}

// Windows

const std::shared_ptr<InfoWindow>& TileMap::infoWindow() const
{
    return _parts->pois->infoWindow();
}

// The windows and their settings are held by the point-of-interest layer, so all the methods in
// this group need it to exist. The pointer is taken by value and moved on, which spares a second
// reference count change.
void TileMap::setInfoWindow(std::shared_ptr<InfoWindow> window)
{
    _parts->pois->setInfoWindow(std::move(window));
}

const std::shared_ptr<RolloverWindow>& TileMap::rolloverWindow() const
{
    return _parts->pois->rolloverWindow();
}

void TileMap::setRolloverWindow(std::shared_ptr<RolloverWindow> window)
{
    _parts->pois->setRolloverWindow(std::move(window));
}

bool TileMap::rolloversEnabled() const
{
    return _parts->pois->rolloversEnabled();
}

void TileMap::setRolloversEnabled(bool enabled)
{
    _parts->pois->setRolloversEnabled(enabled);
}

bool TileMap::mobileInfoWindowCenter() const
{
    return _parts->pois->mobileInfoWindowCenter();
}

void TileMap::setMobileInfoWindowCenter(bool center)
{
    _parts->pois->setMobileInfoWindowCenter(center);
}

void TileMap::openInfoWindow(QPointF point)
{
    _parts->pois->openInfoWindow(point);
}

void TileMap::setInfoTitle(const QString& title)
{
    _parts->pois->setInfoTitle(title);
}

void TileMap::setInfoContent(const QString& content)
{
    _parts->pois->setInfoContent(content);
}

// The counterpart of the text overload: the content is a display object whose ownership is shared
// with the layer.
void TileMap::setInfoContent(std::shared_ptr<DisplayObject> content)
{
    _parts->pois->setInfoContent(std::move(content));
}

// Engines

const std::shared_ptr<IDeclutter>& TileMap::declutter() const
{
    return _parts->collections.declutter();
}

// Both engines, this one and the leader lines, belong to the shape collections and not to the
// point-of-interest layer that holds the windows.
void TileMap::setDeclutter(std::shared_ptr<IDeclutter> engine)
{
    _parts->collections.setDeclutter(std::move(engine));
}

void TileMap::updateDeclutter()
{
    _parts->collections.updateDeclutter();
}

const std::shared_ptr<ILeaderLines>& TileMap::leaderLines() const
{
    return _parts->collections.leaderLines();
}

void TileMap::setLeaderLines(std::shared_ptr<ILeaderLines> engine)
{
    _parts->collections.setLeaderLines(std::move(engine));
}

} // namespace kestrin::maplib
