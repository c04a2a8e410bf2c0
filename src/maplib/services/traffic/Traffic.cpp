/*
 * Keeps the flow picture, markets and incidents of a map up to date and reports each change as an
 * event. Flow is put on the map directly, whereas markets and incidents are asked of the service
 * and arrive later in its response events. Map scrolling and layer rebuilds lead to `refresh`,
 * which renews flow and incidents but not markets. As an answer can come after its display was
 * renewed or switched off, the handlers check the present state before they fill a collection.
 */
#include "maplib/services/traffic/Traffic.h"

#include "maplib/services/traffic/TrafficPoiEvent.h"
#include "maplib/services/traffic/TrafficService.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/overlays/ImageOverlay.h"
#include "maplib/tilemap/pois/ImageMapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Numbers.h"
#include "runtime/platform/Platform.h"
#include "runtime/time/Clock.h"

#include <QLocale>

#include <algorithm>

namespace kestrin::maplib {

namespace {

QDateTime now()
{
    return QDateTime::fromMSecsSinceEpoch(platform().clock->wallTime());
}

} // namespace

// Only a layer with a map listens for rebuilds and scrolling, which is why `onScroll` can use the
// map without testing it.
Traffic::Traffic(TileMap& map) : Traffic(&map, map.key())
{
    map.addEventListener(TileMapEvent::REBUILD_LAYERS, this, &Traffic::onRebuildLayers);
    map.addEventListener(TileMapEvent::SCROLL_MAP, this, &Traffic::onScroll);
}

Traffic::Traffic(const QString& key) : Traffic(nullptr, key) {}

// `_flowZooms` must stay declared before `_flow`: members are initialised in the order of
// declaration, and the flow collection takes its zoom limits from it.
Traffic::Traffic(TileMap* map, const QString& key)
    : _map(map),
      _key(key),
      _service(std::make_unique<TrafficService>(map ? KeyOrMap(map) : KeyOrMap(key))),
      _lastUpdateTime(now()),
      _flow(makeCollection("traffic_flow", _flowZooms)),
      _incidentTypeFilter{TrafficIncident::TYPE_CONSTRUCTION, TrafficIncident::TYPE_INCIDENT}
{
    _service->addEventListener(TrafficServiceEvent::INCIDENTS_RESPONSE, this, &Traffic::onIncidents);
    _service->addEventListener(TrafficServiceEvent::MARKETS_RESPONSE, this, &Traffic::onMarkets);
    _service->addEventListener(TrafficServiceEvent::TRAFFIC_ERROR_EVENT, this, &Traffic::onFailure);
    _service->addEventListener(TrafficServiceEvent::HTTP_ERROR_EVENT, this, &Traffic::onFailure);
}

Traffic::~Traffic() = default;

void Traffic::addFlow()
{
    if (!_map) {
        return;
    }
    // Set before the zoom test, so that flow asked for at an unsuitable zoom still counts as on
    // and a later `refresh` can show it.
    _flowActive = true;
    _flowImage.reset();
    if (_map->zoom() < _flowZooms.min || _map->zoom() > _flowZooms.max) {
        return;
    }
    const auto image = _service->flowOverlay();
    image->setFillColorAlpha(_flowOpacity);
    // Held so that `setFlowOpacity` can change the picture that is showing.
    _flowImage = image;
    _flow->replace(image);
    // On renewal the collection is usually on the map already. Then only its picture is replaced,
    // and FLOW_ADDED is not told again.
    if (_flowActive && !_flow->isOnMap()) {
        attach(_flow);
        tell(TrafficEvent::FLOW_ADDED);
    }
}

void Traffic::removeFlow()
{
    // The exchange makes a repeated call do nothing, so FLOW_REMOVED is told once for each time
    // the flow was on.
    if (_map && std::exchange(_flowActive, false)) {
        _flowImage.reset();
        _map->removeShapeCollection(_flow, false);
        tell(TrafficEvent::FLOW_REMOVED);
    }
}

void Traffic::addMarkets()
{
    // Markets that are on are first removed, which leaves a copy in `_keptMarkets`, so the branch
    // below shows that copy without a request.
    if (_markets) {
        removeMarkets();
    }
    _lastUpdateTime = now();
    if (_keptMarkets) {
        _markets = std::exchange(_keptMarkets, nullptr);
        attach(_markets);
        tell(TrafficEvent::MARKETS_ADDED);
    } else {
        _markets = makePoiCollection("traffic_markets", _marketZooms);
        _service->markets();
    }
}

void Traffic::removeMarkets()
{
    const auto markets = std::exchange(_markets, nullptr);
    if (markets) {
        // The copy must be made before `takeOff`, which empties the collection. If the markets are
        // off already, an earlier copy stays untouched.
        _keptMarkets = markets->clone();
    }
    takeOff(markets);
    tell(TrafficEvent::MARKETS_REMOVED);
}

void Traffic::addIncidents()
{
    if (_incidents) {
        removeIncidents();
    }
    _lastUpdateTime = now();
    // Each renewal starts with a new collection and a new request number, so an answer to an
    // earlier request cannot add its POIs here.
    _incidents = makePoiCollection("traffic_incidents", _incidentZooms);
    _awaitedIncidents = _service->incidents();
}

void Traffic::removeIncidents()
{
    // No request number equals an empty optional, so an answer still on its way will not reach the
    // collection, which is null from here on.
    _awaitedIncidents.reset();
    takeOff(std::exchange(_incidents, nullptr));
    tell(TrafficEvent::INCIDENTS_REMOVED);
}

void Traffic::refresh()
{
    if (_flowActive) {
        addFlow();
    }
    if (_incidents) {
        addIncidents();
    }
}

QString Traffic::getLastUpdateTime() const
{
    // The C locale keeps the text the same in every user language. "ap" selects the 12-hour clock
    // with lower-case letters, so 15:07 reads "3:07pm Local".
    return QLocale::c().toString(_lastUpdateTime, "h:mmap 'Local'");
}

void Traffic::setFlowOpacity(double opacity)
{
    _flowOpacity = opacity;
    // The value is stored even without a picture, and `addFlow` applies it to the next one.
    if (_flowImage) {
        _flowImage->setFillColorAlpha(opacity);
    }
}

void Traffic::setIncidentTypeFilter(std::vector<int> types)
{
    _incidentTypeFilter = std::move(types);
    // The filter works while an answer is being read, so incidents that are showing must be asked
    // for again.
    if (_incidents) {
        addIncidents();
    }
}

int Traffic::maxInfoWindowWidth() const
{
    return toInt(_poiConfig.maxInfoWindowWidth);
}

std::shared_ptr<ShapeCollection> Traffic::makeCollection(const QString& name, ZoomWindow zooms)
{
    auto collection = std::make_shared<ShapeCollection>(name);
    collection->setMaxZoomLevel(zooms.max);
    collection->setMinZoomLevel(zooms.min);
    return collection;
}

std::shared_ptr<ShapeCollection> Traffic::makePoiCollection(const QString& name, ZoomWindow zooms)
{
    auto collection = makeCollection(name, zooms);
    // The flow collection, made by `makeCollection` alone, keeps the default for this setting.
    collection->setDeclutter(false);
    return collection;
}

void Traffic::onIncidents(TrafficServiceEvent& event)
{
    // Asked anew at each step, because a listener may renew the incidents or switch them off.
    const auto isAwaited = [&] { return event.requestNumber == _awaitedIncidents; };
    for (const auto& incident : dynamic_cast<TrafficResponseIncident&>(*event.response).incidents()) {
        // Incidents of a type outside the filter, or without a position, get neither a POI nor an
        // event.
        if (std::ranges::count(_incidentTypeFilter, incident->type()) == 0 || !incident->latLng()) {
            continue;
        }
        const auto poi = incident->poi(&_poiConfig);
        // An awaited number implies that `_incidents` is set, since both are set and cleared
        // together. When the answer is no longer awaited, its POIs are still announced but not
        // added.
        if (isAwaited()) {
            _incidents->add(poi);
        }
        dispatchEvent(TrafficPoiEvent(poi, incident, TrafficPoiEvent::INCIDENT_POI_CREATED));
    }
    if (isAwaited()) {
        attach(_incidents);
    }
    tell(TrafficEvent::INCIDENTS_ADDED);
    dispatchEvent(event);
}

void Traffic::onMarkets(TrafficServiceEvent& event)
{
    auto& response = dynamic_cast<TrafficResponseMarket&>(*event.response);
    const auto pois = response.pois(_poiConfig.marketIcon.get());
    // The markets may have been switched off since the request. Their POIs are then announced
    // without being collected, and `attach` ignores the null collection.
    if (_markets) {
        _markets->add(ShapeCollection::Shapes(pois.begin(), pois.end()));
    }
    for (const auto& market : response.markets().value_or(TrafficResponseMarket::Markets())) {
        if (const auto poi = market->poi()) {
            dispatchEvent(TrafficPoiEvent(poi, market, TrafficPoiEvent::MARKET_POI_CREATED));
        }
    }
    attach(_markets);
    tell(TrafficEvent::MARKETS_ADDED);
    dispatchEvent(event);
}

void Traffic::onFailure(TrafficServiceEvent& event)
{
    // Failures are told apart by the request's code, and whatever was not a markets request counts
    // as one for incidents.
    const bool askedForMarkets = event.requestCode == TrafficServiceEvent::MARKETS_RESPONSE.text;
    tell(askedForMarkets ? TrafficEvent::MARKETS_TIMEOUT : TrafficEvent::INCIDENTS_TIMEOUT);
    dispatchEvent(event);
}

void Traffic::onRebuildLayers()
{
    refresh();
    tell(TrafficEvent::TRAFFIC_REFRESH);
}

void Traffic::onScroll()
{
    const QPointF offset = _map->dragOffset();
    // Both axes are asked at every step, because a latch arms again only when it is shown a small
    // offset.
    if (_horizontalLatch.isDueAt(offset.x())) {
        refresh();
    }
    if (_verticalLatch.isDueAt(offset.y())) {
        refresh();
    }
}

void Traffic::attach(std::shared_ptr<ShapeCollection> collection)
{
    if (_map && collection) {
        _map->addShapeCollection(collection);
    }
}

void Traffic::takeOff(const std::shared_ptr<ShapeCollection>& collection)
{
    // The map's info window is hidden whichever POI opened it, even when there is no collection to
    // take off.
    if (_map && !_map->infoWindow()->isHidden()) {
        _map->infoWindow()->hide();
    }
    if (collection) {
        collection->setMap(nullptr);
        collection->removeAll();
    }
}

} // namespace kestrin::maplib
