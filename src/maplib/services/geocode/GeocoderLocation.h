#pragma once

#include "maplib/LatLng.h"
#include "maplib/services/ServiceXml.h"

namespace kestrin::maplib {

/// An address: the input of a geocoding request, or one candidate of its answer.
struct GeocoderLocation {
    static constexpr const char* TYPE_STOP = "s";
    static constexpr const char* TYPE_VIA = "v";
    static constexpr const char* SIDE_LEFT = "L";
    static constexpr const char* SIDE_RIGHT = "R";
    static constexpr const char* SIDE_NONE = "N";

    /// A free-form address, sent in place of a street. A candidate's is composed from its parts.
    OptionalText location;
    OptionalText street;
    OptionalText postalCode;
    OptionalText adminArea1;
    OptionalText adminArea3;
    OptionalText adminArea4;
    OptionalText adminArea5;
    std::optional<LatLng> displayLatLng;

    // Only an answer fills these.
    std::optional<LatLng> roadLatLng;
    OptionalText type;
    bool isDragPoint = false;
    OptionalText geocodeQuality;
    OptionalText geocodeQualityCode;
    OptionalText linkId;
    OptionalText sideOfStreet;
    OptionalText mapUrl;

    // The four areas by their plain names.
    const OptionalText& country() const { return adminArea1; }
    void setCountry(const OptionalText& country) { adminArea1 = country; }
    const OptionalText& state() const { return adminArea3; }
    void setState(const OptionalText& state) { adminArea3 = state; }
    const OptionalText& county() const { return adminArea4; }
    void setCounty(const OptionalText& county) { adminArea4 = county; }
    const OptionalText& city() const { return adminArea5; }
    void setCity(const OptionalText& city) { adminArea5 = city; }

    // Library-internal
    void appendXml(XmlElement parent) const;
    /// Shares the texts with the other candidates of the answer through `texts`.
    static GeocoderLocation fromXml(const XmlElement& element, SharedTexts& texts);
};

} // namespace kestrin::maplib
