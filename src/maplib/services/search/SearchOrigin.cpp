/*
 * Reads one geocoded place from an answer's XML into a plain record. Address parts go through
 * readText, codes and identifiers through readVerbatim. The type of each area is an attribute on
 * that area's own element, so those elements are visited twice, once for the text and once for the
 * type.
 */
#include "maplib/services/search/SearchOrigin.h"

#include "maplib/services/PositionXml.h"

namespace kestrin::maplib {

SearchOrigin SearchOrigin::fromXml(const XmlElement& element)
{
    const auto typeOf = [&element](std::string_view name) {
        const XmlElement area = element.child(name);
        // An area that is absent has no type at all, which keeps it distinct from one whose
        // element is there.
        return area ? OptionalText(area.attribute("type")) : std::nullopt;
    };
    return {
        .latLng = readLatLng(element),
        .street = readText(element, "street"),
        .postalCode = readText(element, "postalCode"),
        .adminArea1 = readText(element, "adminArea1"),
        .adminArea3 = readText(element, "adminArea3"),
        .adminArea4 = readText(element, "adminArea4"),
        .adminArea5 = readText(element, "adminArea5"),
        .adminArea1Type = typeOf("adminArea1"),
        .adminArea3Type = typeOf("adminArea3"),
        .adminArea4Type = typeOf("adminArea4"),
        .adminArea5Type = typeOf("adminArea5"),
        .geocodeQuality = readVerbatim(element, "geocodeQuality"),
        .geocodeQualityCode = readVerbatim(element, "geocodeQualityCode"),
        .type = readVerbatim(element, "type"),
        .sideOfStreet = readVerbatim(element, "sideOfStreet"),
        .linkId = readVerbatim(element, "linkId"),
        .ipAddress = readVerbatim(element, "ipAddress"),
        .dragPoint = readFlag(element, "dragPoint"),
    };
}

} // namespace kestrin::maplib
