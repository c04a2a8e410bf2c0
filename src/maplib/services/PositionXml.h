#pragma once

#include "maplib/LatLng.h"
#include "runtime/xml/XmlElement.h"

#include <optional>

namespace kestrin::maplib {

/// The position in an element's "lat" and "lng" children; none unless it lies on the globe.
std::optional<LatLng> readPosition(const XmlElement& element);

/// Appends a "latLng" element with the children "lat" and "lng".
void appendLatLng(XmlElement parent, const LatLng& position);

} // namespace kestrin::maplib
