/*
 * Sets up a map test around one routing client, logs its four outcome events and keeps a copy of
 * the latest. route() sends a request and at once answers it with a document, after which the
 * drawn shapes can be read back from the map's "routeRibbon" collection. useClient() swaps the
 * client while the recording goes on.
 */
#pragma once

#include "maplib/services/directions/Directions.h"
#include "maplib/services/directions/DirectionsPoint.h"
#include "maplib/services/directions/Ribbon.h"
#include "maplib/services/directions/RouteRibbon.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "support/MapTest.h"
#include "support/RouteDocument.h"

namespace kestrin::maplib {

/// A directions client on a map, with every outcome recorded.
class DirectionsFixture : public MapTest {
public:
    DirectionsFixture() { useClient(std::make_shared<Directions>(*map, RouteStops{"here", "there"})); }

    void useClient(std::shared_ptr<Directions> newClient)
    {
        client = std::move(newClient);
        // The new client needs its own subscriptions, since the earlier ones belong to the client
        // it replaces.
        for (const auto type : {DirectionsEvent::DIRECTIONS_SUCCESS, DirectionsEvent::DIRECTIONS_AMBIGUITY,
                                DirectionsEvent::DIRECTIONS_ERROR, DirectionsEvent::DIRECTIONS_IOERROR}) {
            outcomes.watch(*client, type);
            client->addEventListener(type, this, [this](const DirectionsEvent& event) { lastEvent = event; });
        }
    }

    /// Asks for a route and answers it.
    void route(const RouteDocument& answer = {})
    {
        client->route();
        http.last("/route?").respond(answer.body());
    }

    XmlElement lastRequest(const QString& urlPart) const
    {
        return XmlElement::parse(http.last(urlPart).request.body);
    }
    size_t shapeRequests() const { return http.sent("/routeShape?").size(); }

    template <class Kind>
    std::vector<std::shared_ptr<Kind>> onMap() const
    {
        // Without a route the collection is missing, and the result is an empty vector instead of
        // a failure.
        const auto route = map->getShapeCollection("routeRibbon");
        return route ? route->getAll<Kind>() : std::vector<std::shared_ptr<Kind>>();
    }
    std::vector<LatLng> linePoints(int line = 0) const
    {
        return onMap<Ribbon>().at(line)->shapePoints().points();
    }

    std::shared_ptr<Directions> client;
    EventLog outcomes;
    std::optional<DirectionsEvent> lastEvent;
};

} // namespace kestrin::maplib
