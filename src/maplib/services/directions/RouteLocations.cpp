/*
 * Builds the "locations" elements that requests carry. For a new route, any accepted form of stops
 * is first turned into one list, and each entry is then written by its kind; the search for POIs
 * uses the same list. For a drag, the saved locations are copied in order with the dragged one
 * worked in at its index.
 */
#include "maplib/services/directions/RouteLocations.h"

#include "maplib/services/PositionXml.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/pois/Poi.h"
#include "maplib/util/XMLUtil.h"
#include "runtime/Error.h"

#include <QStringList>

namespace kestrin::maplib {

namespace {

constexpr const char* UNRECOGNIZED_LOCATION = "Unrecognized location type passed in Directions.location";

/// Turns each kind of `RouteLocations` into a list.
struct StopLister {
    using Result = std::optional<RouteStops>;

    // No result means that no locations were given, which becomes a null element. An empty list is
    // different: it yields an empty "locations" element.
    Result operator()(std::monostate) const { return std::nullopt; }
    Result operator()(const RouteStops& stops) const { return stops; }
    // Lower-casing lets the separator match in any case, but it also changes the places: "Boston
    // TO Salem" becomes "boston" and "salem".
    Result operator()(const QString& places) const { return listOf(places.toLower().split(" to ")); }
    Result operator()(const XmlElement& element) const
    {
        return element ? listOf(element.children("location")) : std::nullopt;
    }
    Result operator()(const std::shared_ptr<ShapeCollection>& collection) const
    {
        return collection ? listOf(collection->getAll<Poi>()) : std::nullopt;
    }

    static Result listOf(const auto& items) { return RouteStops(items.begin(), items.end()); }
};

/// Appends the "location" element of each kind of `RouteStop`.
struct StopWriter {
    void operator()(const QString& place) { locations.appendText("location", place); }
    void operator()(const LatLng& position) { appendLatLng(locations.append("location"), position); }
    void operator()(const XmlElement& location)
    {
        if (!location) {
            throw Error(UNRECOGNIZED_LOCATION);
        }
        // A copy is appended, so the caller's element keeps its own place.
        locations.appendCopy(location);
    }
    void operator()(const std::shared_ptr<Poi>& poi)
    {
        if (!poi) {
            throw Error(UNRECOGNIZED_LOCATION);
        }
        (*this)(poi->latLng());
    }

    XmlElement locations = XmlElement::create("locations");
};

void appendDragPoint(XmlElement& locations, const DragLocation& dragged)
{
    XmlElement location = locations.append("location");
    appendLatLng(location, dragged.position);
    location.appendFlag("dragPoint", true);
    location.appendText("type", dragged.type);
}

} // namespace

XmlElement buildLocationsXML(const RouteLocations& locations)
{
    const auto stops = std::visit(StopLister(), locations);
    if (!stops) {
        return {};
    }
    StopWriter writer;
    for (const RouteStop& stop : *stops) {
        // The writer is passed as the same object each time, so its element gathers the stops in
        // order.
        std::visit(writer, stop);
    }
    return writer.locations;
}

std::vector<std::shared_ptr<Poi>> poisAmong(const RouteLocations& locations)
{
    std::vector<std::shared_ptr<Poi>> pois;
    // `value_or` returns a list by value, which the loop keeps alive while it runs.
    for (const RouteStop& stop : std::visit(StopLister(), locations).value_or(RouteStops())) {
        // This asks only for the kind of stop, so a null POI in a list is returned as well.
        if (const auto* poi = std::get_if<std::shared_ptr<Poi>>(&stop)) {
            pois.push_back(*poi);
        }
    }
    return pois;
}

XmlElement buildDragLocationsXML(const XmlElement& savedLocations, const DragLocation& dragged)
{
    XmlElement locations = XmlElement::create("locations");
    int index = 0;
    for (const XmlElement& saved : savedLocations.children("location")) {
        // With saved locations A, B, C and index 1, inserting D gives A, D, B, C and replacing
        // gives A, D, C. The dragged location is written only when the count meets its index, so
        // index 3 would leave it out here.
        const bool isDraggedPlace = index++ == dragged.index;
        if (isDraggedPlace) {
            appendDragPoint(locations, dragged);
        }
        if (!isDraggedPlace || dragged.insert) {
            // A saved location may still carry the mark of an earlier drag, so the copy's mark is
            // set to false.
            XMLUtil::setNodeText(locations.appendCopy(saved), "dragPoint", "false");
        }
    }
    return locations;
}

} // namespace kestrin::maplib
