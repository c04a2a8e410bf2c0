#pragma once

#include "maplib/tilemap/RectLL.h"
#include "runtime/xml/XmlElement.h"

#include <optional>

namespace kestrin::maplib {

/// The position in an element's "lat" and "lng" children; none unless it lies on the globe.
std::optional<LatLng> readPosition(const XmlElement& element);

/// Appends a "latLng" element with the children "lat" and "lng".
void appendLatLng(XmlElement parent, const LatLng& position);

/// The position in an element's own "lat" and "lng" children, or else in its "latLng" child.
std::optional<LatLng> readLatLng(const XmlElement& element);

/// The rectangle in an element's "ul" and "lr" children; none unless both hold a position.
std::optional<RectLL> readBoundingBox(const XmlElement& box);

/// Appends a "boundingBox" element whose "ul" and "lr" each hold a "latLng".
void appendBoundingBox(XmlElement parent, const RectLL& box);

} // namespace kestrin::maplib
