/*
 * Turns the directions answers of one client into a drawn route and keeps that display in step
 * with the shared settings. The first route creates the display, later answers update the same
 * one, and removal drops it so that the next route starts afresh. The line width is scaled to the
 * zoom before an answer is drawn, and dragging is offered again after the stops are drawn.
 */
#include "maplib/services/directions/DirectionsResultHandler.h"

#include "maplib/services/directions/DirectionsDragHandler.h"
#include "maplib/services/directions/RouteRibbon.h"
#include "maplib/tilemap/TileMap.h"

namespace kestrin::maplib {

// Whatever changes the map's shapes calls the map's listeners, and one of them may remove the route. So the
// display is held by a copy of the pointer while it works.

DirectionsResultHandler::DirectionsResultHandler(std::shared_ptr<RouteSettings> settings,
                                                 const Trackable* client, DirectionsDragHandler& dragHandler)
    : _settings(std::move(settings)), _client(client), _dragHandler(dragHandler)
{
}

void DirectionsResultHandler::showRoute(RouteAnswer answer)
{
    if (!_ribbon) {
        _ribbon = std::make_shared<RouteRibbon>(_settings, _client);
    }
    _settings->scaleWidthToZoom();
    std::shared_ptr(_ribbon)->processRouteResult(std::move(answer));
    offerDragging();

    TileMap* map = _settings->map.get();
    // The flag is exchanged last, so it is used up only when the map is really fitted: a route
    // drawn with hidden stops leaves it set for a later one.
    if (map && _ribbon && _settings->ribbonStopsVisible && std::exchange(_bestFitStops, false)) {
        map->bestFit();
    }
}

void DirectionsResultHandler::showShape(RouteAnswer answer)
{
    if (_ribbon) {
        _settings->scaleWidthToZoom();
        restyle();
        _ribbon->updateRibbonShapes(std::move(answer));
    }
}

void DirectionsResultHandler::showStopsAnew()
{
    if (const auto ribbon = _ribbon) {
        ribbon->processStops();
        offerDragging();
    }
}

void DirectionsResultHandler::restyle()
{
    if (_ribbon) {
        _ribbon->updateRibbonProperties(_settings->ribbonProperties);
    }
}

void DirectionsResultHandler::removeRoute()
{
    // The member is emptied first, so a listener that calls back in during `destroy` finds no
    // display.
    if (const auto ribbon = std::exchange(_ribbon, nullptr)) {
        _settings->routePois.clear();
        _bestFitStops = true;
        _dragHandler.reset();
        ribbon->destroy();
    }
}

void DirectionsResultHandler::offerDragging()
{
    if (_ribbon && _settings->ribbonIsDraggable) {
        _dragHandler.watch(_ribbon);
    }
}

} // namespace kestrin::maplib
