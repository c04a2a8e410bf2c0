#pragma once

#include "maplib/services/ServiceXml.h"
#include "maplib/tilemap/WindowContent.h"

#include <functional>

// What the records of markets and incidents, and their POIs, are both made of.

namespace kestrin::maplib {

class Poi;

/// A whole number of a record: -1 when the child is absent, and 0 when its text begins with none.
int readCode(const XmlElement& record, std::string_view name);

/// A field for a window of a traffic POI, made when the window first shows it. It wraps the simple HTML that
/// `html` then gives at the width that `width` gives and takes the text's height. With a zoom level its
/// links centre the POI's map on the POI at that level, for as long as the POI lives.
WindowContent windowText(std::function<QString()> html, std::function<double()> width, Poi& poi,
                         std::optional<int> linkZoom);

} // namespace kestrin::maplib
