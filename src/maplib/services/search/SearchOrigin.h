#pragma once

#include "maplib/LatLng.h"
#include "maplib/services/ServiceXml.h"

namespace kestrin::maplib {

/// A place that the search service geocoded: the origin of a search, or one of its locations.
struct SearchOrigin {
    std::optional<LatLng> latLng;
    OptionalText street;
    OptionalText postalCode;
    /// Country, state, county and city, and then what the service calls each of the four.
    OptionalText adminArea1;
    OptionalText adminArea3;
    OptionalText adminArea4;
    OptionalText adminArea5;
    OptionalText adminArea1Type;
    OptionalText adminArea3Type;
    OptionalText adminArea4Type;
    OptionalText adminArea5Type;
    OptionalText geocodeQuality;
    OptionalText geocodeQualityCode;
    OptionalText type;
    OptionalText sideOfStreet;
    OptionalText linkId;
    OptionalText ipAddress;
    bool dragPoint = false;

    // Library-internal
    static SearchOrigin fromXml(const XmlElement& element);
};

} // namespace kestrin::maplib
