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

} // namespace kestrin::maplib
