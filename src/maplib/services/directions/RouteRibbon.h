#pragma once

#include "maplib/services/directions/RouteAnswer.h"
#include "maplib/services/directions/RouteSettings.h"

namespace kestrin::maplib {

class DirectionsPoint;
class ShapeCollection;

/// The route display: the line of a route and a point for each of its locations, in one collection.
class RouteRibbon {
public:
    static inline const QString COLLECTION_NAME = "routeRibbon";

    /// While the route is on the map, the map keeps a shared `client` alive, which goes on re-shaping it.
    RouteRibbon(std::shared_ptr<RouteSettings> settings, const Trackable* client);

    /// The last route or shape answer that was drawn.
    XmlElement result() const { return _result; }
    /// The "locations" of the last such answer that had any.
    XmlElement savedLocs() const { return _savedLocs; }

    /// The collection that goes onto the map: the lines, then the points.
    const std::shared_ptr<ShapeCollection>& getRibbonShapes() const { return _collection; }
    /// Each of these three is a new collection.
    std::shared_ptr<ShapeCollection> getStops() const;
    std::shared_ptr<ShapeCollection> getVias() const;
    std::shared_ptr<ShapeCollection> getDragRibbons() const;
    /// The stops and via points in the order of the route.
    const std::vector<std::shared_ptr<DirectionsPoint>>& points() const { return _points; }

    /// Replaces everything by the answer's route, or by nothing when the answer has none to draw.
    void processRouteResult(RouteAnswer answer);
    /// Makes the points anew, from the answer's locations or else the saved ones.
    void processStops(const std::optional<RouteAnswer>& answer = std::nullopt);
    /// Gives the lines the shape of the answer, or else the last one again. The points stay.
    void updateRibbonShapes(std::optional<RouteAnswer> answer = std::nullopt);
    void updateRibbonProperties(const RibbonProperties& properties);
    /// Takes the route off the map.
    void destroy();

private:
    void keep(RouteAnswer answer);
    void addLines();
    void makePoints();
    void detach();
    std::shared_ptr<ShapeCollection> pointsOfType(const QString& type) const;

    std::shared_ptr<RouteSettings> _settings;
    Owner _client;
    QString _savedStopText;
    XmlElement _result;
    XmlElement _savedLocs;
    std::optional<RouteShape> _shape;
    std::shared_ptr<ShapeCollection> _collection;
    std::vector<std::shared_ptr<DirectionsPoint>> _points;
};

} // namespace kestrin::maplib
