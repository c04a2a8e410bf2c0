#pragma once

#include "maplib/LatLng.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <variant>
#include <vector>

namespace kestrin::maplib {

class Poi;
class ShapeCollection;

/// One stop: a text for the service to look up, a position, a ready "location" element or a POI.
using RouteStop = std::variant<QString, LatLng, XmlElement, std::shared_ptr<Poi>>;
using RouteStops = std::vector<RouteStop>;

/// The stops of a route: none, a list, places in one text with " to " between them, the "location" children
/// of an element, or the POIs of a collection.
using RouteLocations =
    std::variant<std::monostate, RouteStops, QString, XmlElement, std::shared_ptr<ShapeCollection>>;

/// The "locations" element of a request; null when there are no locations. Raises for a null stop.
XmlElement buildLocationsXML(const RouteLocations& locations);

/// The stops that are POIs, in order.
std::vector<std::shared_ptr<Poi>> poisAmong(const RouteLocations& locations);

/// A location that is being dragged.
struct DragLocation {
    LatLng position;
    /// Its place among the locations of the route.
    int index = 0;
    QString type;
    /// Whether it goes in before the location at that place instead of replacing it.
    bool insert = true;
};

/// The "locations" element of a drag request: the locations of the drawn route with the dragged one among
/// them, which alone is marked as the drag point.
XmlElement buildDragLocationsXML(const XmlElement& savedLocations, const DragLocation& dragged);

} // namespace kestrin::maplib
