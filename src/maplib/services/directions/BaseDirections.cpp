/*
 * Sends route, shape and drag requests and puts their answers on the map. Route requests pass
 * through requestRoute and sendRequestXML, which takes a ticket from _answerOrder; onRouteResult
 * uses the ticket to drop late answers, draws through _results and dispatches the event. A drawn
 * route supplies the session id with which later shape requests refer to it. Drag previews go by
 * dragRoute instead and take no ticket.
 */
#include "maplib/services/directions/BaseDirections.h"

#include "maplib/Config.h"
#include "maplib/services/directions/DirectionsOutcome.h"
#include "maplib/services/directions/RouteRibbon.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/ImageMapIcon.h"
#include "maplib/tilemap/pois/Poi.h"

namespace kestrin::maplib {

namespace {

/// The service is told of a view that is larger by this many times its size, so that a shape outlasts a drag.
constexpr double MAP_STATE_MULTIPLIER = 5;
constexpr double VIA_ICON_SIZE = 11;

} // namespace

// The presence of a map here decides whether moves of the view ask for new shapes; setMap does not
// change that.
BaseDirections::BaseDirections(const QString& baseUrl, QString key, TileMap* map, RouteLocations locations,
                               DirectionsOptions options)
    : _key(std::move(key)),
      _locations(std::move(locations)),
      _options(std::move(options)),
      _reshapesAfterMoves(map != nullptr),
      _loader(this, baseUrl),
      _viewWatcher({.zoomed = [this] { onZoomed(); }, .leftThreshold = [this] { onLeftThreshold(); }}),
      _dragHandler(_settings, {.preview = [this](const DragLocation& dragged) { dragRoute(dragged); },
                               .reroute = [this](auto stops) { reroute(std::move(stops)); }}),
      _results(_settings, this, _dragHandler)
{
    _settings->map = map;
    if (map) {
        _viewWatcher.setThresholdRect(*map);
    }
    _settings->viaIcon = std::make_shared<ImageMapIcon>();
    _settings->viaIcon->setImageURL(Config::CDN_URL + "via_icon.png", VIA_ICON_SIZE, VIA_ICON_SIZE);
}

void BaseDirections::setMap(TileMap* map)
{
    _settings->map = map;
}

void BaseDirections::setLocations(RouteLocations locations)
{
    _locations = std::move(locations);
    // Makes the next request adopt the new stops' POIs, a step that requestRoute skips for stops
    // that came from a drag.
    _locationsWereDragged = false;
}

XmlElement BaseDirections::generateRequest(const XmlElement& locations, const DirectionsOptions& options,
                                           const std::optional<TileMapState>& mapState,
                                           const QString& sessionId)
{
    // Everything but the options may be left out: a shape request carries the session id and no
    // locations, a route request the reverse.
    XmlElement request = XmlElement::create("route");
    if (!sessionId.isEmpty()) {
        request.appendText("sessionId", sessionId);
    }
    if (locations) {
        request.appendCopy(buildLocationsXML(locations));
    }
    request.appendCopy(options.toXML());
    if (mapState) {
        request.appendCopy(mapState->toXML(MAP_STATE_MULTIPLIER));
    }
    return request;
}

void BaseDirections::removeRoute()
{
    if (ribbon()) {
        // The map may be the last to hold this client.
        const auto held = keepAlive();
        _viewWatcher.watch(nullptr);
        _results.removeRoute();
    }
}

void BaseDirections::updateRibbonProperties(const RibbonProperties& properties)
{
    setRibbonProperties(properties);
    _results.restyle();
}

void BaseDirections::setRibbonScaling(bool scaling)
{
    // Acts only on a change from off to on; switching off does not restyle the ribbon here.
    if (std::exchange(_settings->ribbonScaling, scaling) != scaling && scaling) {
        _settings->scaleWidthToZoom();
        _results.restyle();
    }
}

void BaseDirections::setRibbonStopsVisible(bool visible)
{
    _settings->ribbonStopsVisible = visible;
    _results.showStopsAnew();
}

void BaseDirections::dragRoute(const DragLocation& dragged)
{
    if (!ribbon() || !ribbon()->savedLocs()) {
        return;
    }
    const XmlElement locations = buildDragLocationsXML(ribbon()->savedLocs(), dragged);
    _loader.sendDirectionsRequest(
        {DirectionsRequestType::DragRoute, _key, _options.ambiguities,
         generateRequest(locations, _options, mapState())},
        [onAnswer = _dragHandler.expectAnswer(_options.shapeFormat)](const HttpResult& result) {
            // A failed preview request ends here without an event.
            if (!result.failure) {
                onAnswer(XmlElement::parse(result.body));
            }
        });
}

void BaseDirections::routeShape()
{
    sendRequestXML(DirectionsRequestType::RouteShape, generateRequest({}, _options, mapState(), _sessionId));
}

void BaseDirections::sendRequestXML(DirectionsRequestType type, const XmlElement& document)
{
    // Other requests set up the watch on the view that later triggers shape requests, so a shape
    // request leaves it as it is.
    if (type != DirectionsRequestType::RouteShape) {
        _viewWatcher.watch(map());
    }
    // The ticket is issued while the arguments are built, so the request has its number before an
    // answer can arrive.
    _loader.sendDirectionsRequest({type, _key, _options.ambiguities, document},
                                  [this, ticket = _answerOrder.issue(type)](const HttpResult& result) {
                                      onRouteResult(ticket, result);
                                  });
}

std::optional<TileMapState> BaseDirections::mapState() const
{
    return map() ? std::optional(TileMapState(*map())) : std::nullopt;
}

void BaseDirections::requestRoute(DirectionsRequestType type)
{
    const XmlElement locations = buildLocationsXML(_locations);
    if (!_locationsWereDragged) {
        adoptRoutePois();
    }
    sendRequestXML(type,
                   generateRequest(locations, _options, asksForRoute(type) ? mapState() : std::nullopt));
}

void BaseDirections::reroute(std::optional<RouteStops> stops)
{
    if (stops) {
        _locations = std::move(*stops);
        _locationsWereDragged = true;
    }
    route();
}

void BaseDirections::adoptRoutePois()
{
    _settings->routePois = poisAmong(_locations);
    for (const auto& poi : _settings->routePois) {
        poi->setMap(map());
    }
}

void BaseDirections::onZoomed()
{
    // Restyles the drawn ribbon at once, without waiting for the shape that is requested below.
    if (ribbon()) {
        _settings->scaleWidthToZoom();
        _results.restyle();
    }
    routeShape();
}

void BaseDirections::onLeftThreshold()
{
    if (_reshapesAfterMoves && !_sessionId.isEmpty()) {
        routeShape();
    }
}

void BaseDirections::onRouteResult(AnswerOrder::Ticket ticket, const HttpResult& result)
{
    // Checked before the failure, so a superseded request ends without an event. Once route 3 is
    // sent, the answers to route 1 and shape 2 are dropped; without a map no answer is.
    if (map() && _answerOrder.isSuperseded(ticket)) {
        return;
    }
    if (result.failure) {
        dispatchEvent(DirectionsEvent({}, DirectionsEvent::DIRECTIONS_IOERROR));
        return;
    }
    DirectionsOutcome outcome = DirectionsOutcome::read(result.body, ticket.type);
    if (map()) {
        _viewWatcher.setThresholdRect(*map());
    }
    if (map() && outcome.route) {
        _answerOrder.markDrawn(ticket);
        if (ticket.type == DirectionsRequestType::RouteShape) {
            _results.showShape(std::move(*outcome.route));
        } else {
            // Only a route that is drawn sets the session, so shape requests keep asking about the
            // route on the map.
            _sessionId = outcome.event.sessionId;
            _results.showRoute(std::move(*outcome.route));
        }
    }
    // Also reached when the answer drew nothing, but not after a failure or a superseded answer.
    // The event goes last, so that listeners find the route and the session id in place.
    _dragHandler.removePreview();
    dispatchEvent(outcome.event);
}

} // namespace kestrin::maplib
