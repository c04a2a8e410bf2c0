#pragma once

#include "maplib/services/directions/AnswerOrder.h"
#include "maplib/services/directions/DirectionsDragHandler.h"
#include "maplib/services/directions/DirectionsEvent.h"
#include "maplib/services/directions/DirectionsLoader.h"
#include "maplib/services/directions/DirectionsOptions.h"
#include "maplib/services/directions/DirectionsResultHandler.h"
#include "maplib/services/directions/RouteLocations.h"
#include "maplib/services/directions/RouteViewWatcher.h"
#include "maplib/tilemap/TileMapState.h"

namespace kestrin::maplib {

/// A client of a directions service. Each request ends in one `DirectionsEvent`. With a map the client also
/// draws the route, fits the map to it and asks for a new shape after zooms and moves; an answer that a later
/// request has superseded is then discarded without an event.
///
/// A client that a `std::shared_ptr` owns stays alive for as long as its route is on the map.
class BaseDirections : public EventDispatcher {
public:
    TileMap* map() const { return _settings->map.get(); }
    /// Takes no key from the map, and a client made without a map re-shapes after zooms only.
    void setMap(TileMap* map);

    /// Percent-encoded, as it goes into the address.
    const QString& key() const { return _key; }
    void setKey(const QString& key) { _key = key; }

    /// The stops of the next request.
    const RouteLocations& locations() const { return _locations; }
    void setLocations(RouteLocations locations);

    DirectionsOptions& options() { return _options; }
    void setOptions(DirectionsOptions options) { _options = std::move(options); }
    DirectionsOptions& directionsOptions() { return options(); }
    void setDirectionsOptions(DirectionsOptions options) { setOptions(std::move(options)); }

    /// The service's name for the last route that was drawn; empty before the first.
    const QString& sessionId() const { return _sessionId; }
    void setSessionId(const QString& sessionId) { _sessionId = sessionId; }

    // Requests

    void route() { requestRoute(DirectionsRequestType::Route); }
    /// Lets the service choose the order of the stops between the first and the last.
    void optimizedRoute() { requestRoute(DirectionsRequestType::OptimizedRoute); }
    /// Asks for the distances and times between the stops.
    void routeMatrix() { requestRoute(DirectionsRequestType::RouteMatrix); }

    /// The document of a request. A null `locations`, a missing state and an empty session are left out.
    static XmlElement generateRequest(const XmlElement& locations, const DirectionsOptions& options = {},
                                      const std::optional<TileMapState>& mapState = std::nullopt,
                                      const QString& sessionId = {});

    // The route on the map

    /// Null until a route is drawn and after it was removed.
    const std::shared_ptr<RouteRibbon>& ribbon() const { return _results.ribbon(); }
    /// Takes a drawn route off the map; the next one fits the map again.
    void removeRoute();

    RibbonProperties& ribbonProperties() { return _settings->ribbonProperties; }
    void setRibbonProperties(const RibbonProperties& properties) { ribbonProperties() = properties; }
    /// Sets the style and applies it to a drawn route at once.
    void updateRibbonProperties(const RibbonProperties& properties);

    /// Whether the line's width follows the zoom level.
    bool ribbonScaling() const { return _settings->ribbonScaling; }
    void setRibbonScaling(bool scaling);
    bool ribbonStopsVisible() const { return _settings->ribbonStopsVisible; }
    void setRibbonStopsVisible(bool visible);

    // These take effect when the next route is drawn.
    bool ribbonIsDraggable() const { return _settings->ribbonIsDraggable; }
    void setRibbonIsDraggable(bool draggable) { _settings->ribbonIsDraggable = draggable; }
    bool bestFitStops() const { return _results.bestFitStops(); }
    void setBestFitStops(bool fit) { _results.setBestFitStops(fit); }
    const QString& stopTextType() const { return _settings->stopTextType; }
    void setStopTextType(const QString& type) { _settings->stopTextType = type; }
    const std::shared_ptr<ImageMapIcon>& viaIcon() const { return _settings->viaIcon; }
    void setViaIcon(std::shared_ptr<ImageMapIcon> icon) { _settings->viaIcon = std::move(icon); }

    // Library-internal

    /// Asks for a preview of the drawn route with one location dragged. Does nothing without such a route.
    void dragRoute(const DragLocation& dragged);
    DirectionsDragHandler& dragHandler() { return _dragHandler; }

protected:
    /// The map may be null.
    BaseDirections(const QString& baseUrl, QString key, TileMap* map, RouteLocations locations,
                   DirectionsOptions options);

    void setRibbon(std::shared_ptr<RouteRibbon> ribbon) { _results.setRibbon(std::move(ribbon)); }
    void routeShape();
    void sendRequestXML(DirectionsRequestType type, const XmlElement& document);

private:
    std::optional<TileMapState> mapState() const;
    void requestRoute(DirectionsRequestType type);
    void reroute(std::optional<RouteStops> stops);
    void adoptRoutePois();
    void onZoomed();
    void onLeftThreshold();
    void onRouteResult(AnswerOrder::Ticket ticket, const HttpResult& result);

    QString _key;
    RouteLocations _locations;
    /// The locations are those of a drop, whose stops still stand for the POIs given before.
    bool _locationsWereDragged = false;
    DirectionsOptions _options;
    QString _sessionId;
    const bool _reshapesAfterMoves;

    std::shared_ptr<RouteSettings> _settings = std::make_shared<RouteSettings>();
    DirectionsLoader _loader;
    AnswerOrder _answerOrder;
    RouteViewWatcher _viewWatcher;
    DirectionsDragHandler _dragHandler;
    DirectionsResultHandler _results;
};

} // namespace kestrin::maplib
