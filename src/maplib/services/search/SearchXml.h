#pragma once

#include "maplib/LatLngCollection.h"
#include "maplib/services/ServiceXml.h"

#include <variant>

// The lists of points and locations in the search service's documents.

namespace kestrin::maplib {

/// An address for the service to geocode, or a point.
using SearchLocation = std::variant<QString, LatLng>;

/// Appends an element of that name with one "latLng" for each point.
void appendShapePoints(XmlElement parent, const LatLngCollection& points,
                       std::string_view name = "shapePoints");
/// Appends "locations" with the text form of each.
void appendLocations(XmlElement parent, const std::vector<SearchLocation>& locations);

/// The positions in the child of that name; what holds none is skipped.
LatLngCollection readShapePoints(const XmlElement& parent, std::string_view name = "shapePoints");

} // namespace kestrin::maplib
