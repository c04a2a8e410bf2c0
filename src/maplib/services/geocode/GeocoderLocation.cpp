/*
 * Writes an address into a request and reads a candidate back from an answer. The two directions
 * are not symmetrical: positions, quality codes and the like are read but not sent, and a
 * candidate's free-form address is composed here from its parts.
 */
#include "maplib/services/geocode/GeocoderLocation.h"

#include "maplib/services/PositionXml.h"

namespace kestrin::maplib {
namespace {

/// "12 Mill Lane Ashford, KS 67000", without the parts that are missing.
QString composeAddress(const GeocoderLocation& parts)
{
    QString address;
    // A separator is written only when some text precedes it. Without a street the result is
    // "Ashford, KS 67000", and with only state and postal code "KS 67000".
    const auto append = [&address](const char* separator, const OptionalText& part) {
        if (part && !part->isEmpty()) {
            address += address.isEmpty() ? *part : separator + *part;
        }
    };
    append("", parts.street);
    append(" ", parts.city());
    append(", ", parts.state());
    append(" ", parts.postalCode);
    return address;
}

} // namespace

void GeocoderLocation::appendXml(XmlElement parent) const
{
    const XmlElement element = parent.append("location");
    // The free-form address travels in the street element, and only when the street is missing or
    // empty; with both set, the street wins.
    appendIfPresent(element, "street", street.value_or("").isEmpty() ? location : street);
    appendIfPresent(element, "postalCode", postalCode);
    appendIfPresent(element, "adminArea1", adminArea1);
    appendIfPresent(element, "adminArea3", adminArea3);
    appendIfPresent(element, "adminArea4", adminArea4);
    appendIfPresent(element, "adminArea5", adminArea5);
}

GeocoderLocation GeocoderLocation::fromXml(const XmlElement& element, SharedTexts& texts)
{
    // The presence of the plainly named element decides: if "city" exists it is read, otherwise
    // "adminArea5".
    const auto area = [&element, &texts](std::string_view named, std::string_view numbered) {
        return readText(element, element.child(named) ? named : numbered, texts);
    };
    GeocoderLocation candidate{
        .street = readText(element, "street", texts),
        .postalCode = readText(element, "postalCode", texts),
        .adminArea1 = area("country", "adminArea1"),
        .adminArea3 = area("state", "adminArea3"),
        .adminArea4 = area("county", "adminArea4"),
        .adminArea5 = area("city", "adminArea5"),
        .displayLatLng = readPosition(element.child("displayLatLng/latLng")),
        .roadLatLng = readPosition(element.child("latLng")),
        .type = readVerbatim(element, "type", texts),
        .isDragPoint = readFlag(element, "dragPoint"),
        .geocodeQuality = readVerbatim(element, "geocodeQuality", texts),
        .geocodeQualityCode = readVerbatim(element, "geocodeQualityCode", texts),
        .linkId = readVerbatim(element, "linkId", texts),
        .sideOfStreet = readVerbatim(element, "sideOfStreet", texts),
        .mapUrl = readVerbatim(element, "mapUrl", texts),
    };
    // Has to follow the reading of the parts. If all are missing, the address is an empty text,
    // not an absent one.
    candidate.location = composeAddress(candidate);
    return candidate;
}

} // namespace kestrin::maplib
