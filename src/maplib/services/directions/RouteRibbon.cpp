/*
 * Turns a route answer into shapes in one collection: either a single line or one draggable line
 * per leg, followed by a point for each location. A full answer empties the collection, stores
 * result, shape and locations, refills the collection off the map and then attaches it. Later
 * calls can renew the points, the line shapes or the line style without a new route. The settings
 * record is shared, and the making of points can change its stop text, which is put back at the
 * end.
 */
#include "maplib/services/directions/RouteRibbon.h"

#include "maplib/services/PositionXml.h"
#include "maplib/services/directions/DirectionsPoint.h"
#include "maplib/services/directions/DragRibbon.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileMap.h"

namespace kestrin::maplib {

namespace {

using namespace DirectionsConstants;

constexpr const char* ROUTE_LINE_KEY = "r";

/// Makes the points of a route's locations one after another, counting the stops and via points among them.
class PointMaker {
public:
    explicit PointMaker(const RouteSettings& settings) : _settings(settings) {}

    std::shared_ptr<DirectionsPoint> make(const XmlElement& location)
    {
        // A location without a readable position gets a default LatLng, so it still yields a point
        // and keeps its place in the order.
        const LatLng position = readPosition(location.child("latLng")).value_or(LatLng());
        const QString type = location.textAt("type");
        const auto& pois = _settings.routePois;
        // POIs are handed out in order to locations that are not via points. With two POIs and the
        // sequence stop, via, stop, stop, the first two stops take POIs 0 and 1, the via point
        // gets an empty label, and the last stop is labelled with index 2.
        if (type != LOCATION_TYPE_VIA && _stopCount < std::ssize(pois)) {
            return inLikenessOf(*pois[_stopCount++], position, location);
        }
        const QString label =
            type == LOCATION_TYPE_STOP ? stopLabel(_settings.stopTextType, _stopCount++) : QString();
        return std::make_shared<DirectionsPoint>(position, location, label);
    }

private:
    static std::shared_ptr<DirectionsPoint> inLikenessOf(const Poi& poi, const LatLng& position,
                                                         const XmlElement& location)
    {
        auto point = std::make_shared<DirectionsPoint>(position, location, QString(), poi.icon());
        point->setInfoContent(poi.infoContent());
        point->setInfoWindowTitleText(poi.infoWindowTitleText());
        if (const auto& title = point->infoWindowTitleText()) {
            point->setRolloverContent(*title);
        }
        return point;
    }

    // A reference, so the maker must not outlive the settings; makePoints keeps it on the stack.
    const RouteSettings& _settings;
    int _stopCount = 0;
};

/// A pointer to the collection that also owns the client. The map holds it for as long as the route is
/// attached, and since the client never does, nothing owns itself.
std::shared_ptr<ShapeCollection> owningToo(const std::shared_ptr<ShapeCollection>& collection,
                                           const Owner& client)
{
    // The aliasing constructor points at the collection but owns the pair, so releasing this
    // pointer releases the client and the collection together.
    return {std::make_shared<std::pair<std::shared_ptr<const Trackable>, std::shared_ptr<ShapeCollection>>>(
                client.lock(), collection),
            collection.get()};
}

} // namespace

// Needs non-null settings. _settings is declared before _savedStopText, so it is already filled
// when the stop text is read through it.
RouteRibbon::RouteRibbon(std::shared_ptr<RouteSettings> settings, const Trackable* client)
    : _settings(std::move(settings)),
      _client(client),
      _savedStopText(_settings->stopTextType),
      _collection(std::make_shared<ShapeCollection>(COLLECTION_NAME))
{
}

std::shared_ptr<ShapeCollection> RouteRibbon::getStops() const
{
    return pointsOfType(LOCATION_TYPE_STOP);
}

std::shared_ptr<ShapeCollection> RouteRibbon::getVias() const
{
    return pointsOfType(LOCATION_TYPE_VIA);
}

std::shared_ptr<ShapeCollection> RouteRibbon::getDragRibbons() const
{
    auto legs = std::make_shared<ShapeCollection>();
    for (const auto& leg : _collection->getAll<DragRibbon>()) {
        legs->add(leg);
    }
    return legs;
}

void RouteRibbon::processRouteResult(RouteAnswer answer)
{
    _collection->removeAll();
    _points.clear();
    // Returning here leaves the collection empty, yet still on the map if it was there, and keeps
    // the result and locations of the earlier answer.
    if (!isRouteFound(answer.xml) || !answer.shape) {
        return;
    }
    keep(std::move(answer));
    // Filled off the map, the collection draws each shape only once.
    const auto client = _client.lock();
    // Detaching drops the map's hold on the client, which may be the last one. The local pointer
    // above keeps the client alive until this method ends.
    detach();
    // Lines go in before points, the order that getRibbonShapes promises.
    addLines();
    processStops();
    if (TileMap* map = _settings->map.get()) {
        map->addShapeCollection(owningToo(_collection, _client));
    }
}

void RouteRibbon::processStops(const std::optional<RouteAnswer>& answer)
{
    if (answer && answer->locations) {
        _savedLocs = answer->locations;
    }
    _points.clear();
    // With stops hidden, _points stays empty too, so getStops and getVias return empty
    // collections.
    if (!_settings->ribbonStopsVisible) {
        _collection->removeAll<Poi>();
        return;
    }
    makePoints();
    if (_collection->getAll<Poi>().empty()) {
        // The loop runs over a copy, so it stays valid even if _points changes while a point is
        // being added.
        for (const auto& point : std::vector(_points)) {
            _collection->add(point);
        }
    }
}

void RouteRibbon::updateRibbonShapes(std::optional<RouteAnswer> answer)
{
    if (answer) {
        keep(std::move(*answer));
    }
    // An answer without a shape has just cleared _shape in keep, and the lines then hold on to the
    // points they have.
    if (!_shape) {
        return;
    }
    const std::vector<LatLngCollection> legs = _shape->legs();
    for (const auto& line : _collection->getAll<Ribbon>()) {
        const auto legLine = std::dynamic_pointer_cast<DragRibbon>(line);
        if (!legLine) {
            line->setShapePoints(_shape->points);
        } else if (legLine->legNumber() <= std::ssize(legs)) {
            // Leg numbers start at 1, so leg 2 reads legs[1]. A line whose number exceeds the
            // count of new legs keeps its old points.
            line->setShapePoints(legs[legLine->legNumber() - 1]);
        }
    }
}

void RouteRibbon::updateRibbonProperties(const RibbonProperties& properties)
{
    for (const auto& line : _collection->getAll<Ribbon>()) {
        line->updateRibbonProperties(properties);
    }
}

void RouteRibbon::destroy()
{
    // Undoes the change that makePoints may have made to the shared settings.
    _settings->stopTextType = _savedStopText;
    detach();
}

void RouteRibbon::keep(RouteAnswer answer)
{
    // Result and shape are replaced even by empty values, but locations only by an answer that has
    // some, so a shape-only answer does not lose the stops.
    _result = answer.xml;
    _shape = std::move(answer.shape);
    if (answer.locations) {
        _savedLocs = answer.locations;
    }
}

// Dereferences _shape, so it must be set first; processRouteResult returns early when the answer
// has none.
void RouteRibbon::addLines()
{
    const auto add = [this](const std::shared_ptr<Ribbon>& line, const LatLngCollection& points) {
        line->setShapePoints(points);
        _collection->add(line);
    };
    if (!_settings->ribbonIsDraggable) {
        add(std::make_shared<Ribbon>(ROUTE_LINE_KEY, _settings), _shape->points);
        return;
    }
    int legNumber = 0;
    for (const LatLngCollection& leg : _shape->legs()) {
        add(std::make_shared<DragRibbon>(++legNumber, _settings), leg);
    }
}

void RouteRibbon::makePoints()
{
    // Written to the shared record before the maker below reads it, and left in force until
    // destroy.
    if (_savedLocs && _settings->ribbonIsDraggable && !_settings->routePois.empty()) {
        _settings->stopTextType = STOP_TEXT_NONE;
    }
    PointMaker maker(*_settings);
    for (const XmlElement& location : _savedLocs.children("location")) {
        auto point = maker.make(location);
        // The key is the point's index before it is pushed, via points included: "0", "1", "2".
        // The caller has to clear _points first, or the numbering would go on from the old ones.
        point->setKey(QString::number(_points.size()));
        point->setDraggable(_settings->ribbonIsDraggable);
        point->setMap(_settings->map.get());
        _points.push_back(std::move(point));
    }
}

void RouteRibbon::detach()
{
    // Asks the collection, not the settings, for the map, so the right one is found even after the
    // settings point to another.
    if (TileMap* map = _collection->map()) {
        map->removeShapeCollection(std::shared_ptr(_collection));
    }
}

std::shared_ptr<ShapeCollection> RouteRibbon::pointsOfType(const QString& type) const
{
    auto points = std::make_shared<ShapeCollection>();
    for (const auto& point : _points) {
        if (point->type() == type) {
            points->add(point);
        }
    }
    return points;
}

} // namespace kestrin::maplib
