/*
 * Writes the options into a request and reads back those that an answer echoes. The box comes from
 * the options' own map, else their stored box, else the geocoder's map; if none of these exists,
 * no box is sent.
 */
#include "maplib/services/geocode/GeocoderOptions.h"

#include "maplib/services/PositionXml.h"
#include "maplib/services/ServiceXml.h"
#include "maplib/tilemap/TileMap.h"

namespace kestrin::maplib {

GeocoderOptions::GeocoderOptions(int maxResults, bool thumbMaps, std::optional<RectLL> boundingBox,
                                 bool ignoreLatLngInput)
    : maxResults(maxResults),
      thumbMaps(thumbMaps),
      ignoreLatLngInput(ignoreLatLngInput),
      _boundingBox(boundingBox)
{
}

std::optional<RectLL> GeocoderOptions::boundingBox() const
{
    // The view is also stored, which is why the member is mutable: once the map is unset or gone,
    // the view read last remains as the box.
    if (map) {
        _boundingBox = map->boundsLL();
    }
    return _boundingBox;
}

void GeocoderOptions::appendXml(XmlElement parent, const TileMap* geocoderMap) const
{
    XmlElement options = parent.append("options");
    options.appendNumber("maxResults", maxResults);
    options.appendFlag("thumbMaps", thumbMaps);
    options.appendFlag("ignoreLatLngInput", ignoreLatLngInput);
    if (const auto box = boundingBox()) {
        appendBoundingBox(options, *box);
    } else if (geocoderMap) {
        appendBoundingBox(options, geocoderMap->boundsLL());
    }
}

GeocoderOptions GeocoderOptions::fromXml(const XmlElement& element)
{
    // The echoed options get no map, so their box stays as it was read.
    return GeocoderOptions(readLeadingInt(element, "maxResults").value_or(0), readFlag(element, "thumbMaps"),
                           readBoundingBox(element.child("boundingBox")),
                           readFlag(element, "ignoreLatLngInput"));
}

} // namespace kestrin::maplib
