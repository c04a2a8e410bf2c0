/*
 * Reads and writes positions and boxes as XML, in matching shapes, so that a written box can be
 * read back. Reading goes through LatLng::checked(), which rounds to six decimals and gives no
 * position for a missing or off-globe coordinate.
 */
#include "maplib/services/PositionXml.h"

namespace kestrin::maplib {

std::optional<LatLng> readPosition(const XmlElement& element)
{
    return LatLng::checked(element.numberAt("lat"), element.numberAt("lng"));
}

void appendLatLng(XmlElement parent, const LatLng& position)
{
    XmlElement latLng = parent.append("latLng");
    latLng.appendNumber("lat", position.lat());
    latLng.appendNumber("lng", position.lng());
}

std::optional<LatLng> readLatLng(const XmlElement& element)
{
    // An element with only one of the two coordinates is not used itself; its "latLng" child is
    // read instead.
    return readPosition(element.child("lat") && element.child("lng") ? element : element.child("latLng"));
}

std::optional<RectLL> readBoundingBox(const XmlElement& box)
{
    const auto ul = readLatLng(box.child("ul"));
    const auto lr = readLatLng(box.child("lr"));
    return ul && lr ? std::optional(RectLL(*ul, *lr)) : std::nullopt;
}

void appendBoundingBox(XmlElement parent, const RectLL& box)
{
    XmlElement element = parent.append("boundingBox");
    appendLatLng(element.append("ul"), box.ul());
    appendLatLng(element.append("lr"), box.lr());
}

} // namespace kestrin::maplib
