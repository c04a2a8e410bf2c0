#pragma once

#include "maplib/services/ServiceXml.h"

#include <memory>

namespace kestrin {
class TextField;
}

// What the records of markets and incidents, and their POIs, are both made of.

namespace kestrin::maplib {

class Poi;

/// A whole number of a record: -1 when the child is absent, and 0 when its text begins with none.
int readCode(const XmlElement& record, std::string_view name);

/// A field for a window of a traffic POI. It wraps its simple HTML at that width and takes the text's height.
std::shared_ptr<TextField> makeWindowText(const QString& html, double width);

/// Makes the links of a field centre the POI's map on the POI at a zoom level, for as long as the POI lives.
void zoomOnLink(TextField& field, Poi& poi, int zoom);

} // namespace kestrin::maplib
