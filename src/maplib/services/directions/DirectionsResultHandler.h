#pragma once

#include "maplib/services/directions/RouteAnswer.h"
#include "maplib/services/directions/RouteSettings.h"

namespace kestrin::maplib {

class DirectionsDragHandler;
class RouteRibbon;

/// Puts the answers of one client onto its map. It owns the route display, from the first route that is
/// drawn until the route is removed.
class DirectionsResultHandler {
public:
    DirectionsResultHandler(std::shared_ptr<RouteSettings> settings, const Trackable* client,
                            DirectionsDragHandler& dragHandler);

    /// Null while there is no route display.
    const std::shared_ptr<RouteRibbon>& ribbon() const { return _ribbon; }
    void setRibbon(std::shared_ptr<RouteRibbon> ribbon) { _ribbon = std::move(ribbon); }

    /// Whether the next route fits the map to its stops. Only the first one does, unless this is set again.
    bool bestFitStops() const { return _bestFitStops; }
    void setBestFitStops(bool fit) { _bestFitStops = fit; }

    void showRoute(RouteAnswer answer);

    // These do nothing without a route display.
    void showShape(RouteAnswer answer);
    void showStopsAnew();
    /// Applies the settings' line style as it is.
    void restyle();
    void removeRoute();

private:
    void offerDragging();

    std::shared_ptr<RouteSettings> _settings;
    const Trackable* _client;
    DirectionsDragHandler& _dragHandler;
    std::shared_ptr<RouteRibbon> _ribbon;
    bool _bestFitStops = true;
};

} // namespace kestrin::maplib
