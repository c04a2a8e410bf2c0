#pragma once

#include "maplib/services/ServiceResponse.h"
#include "maplib/services/geocode/GeocoderLocation.h"
#include "maplib/services/geocode/GeocoderOptions.h"

namespace kestrin::maplib {

class Poi;

/// What the service made of one location of a request.
struct GeocoderResult {
    /// The input as the service read it.
    GeocoderLocation providedLocation;
    /// The candidates.
    std::vector<GeocoderLocation> locations;

    // Library-internal
    static GeocoderResult fromXml(const XmlElement& element, SharedTexts& texts);
};

/// The answer to an address, batch or reverse request.
class GeocoderResponse : public ServiceResponse {
public:
    explicit GeocoderResponse(const XmlElement& xml);

    const std::vector<GeocoderResult>& results() const { return _results; }
    /// The defaults when the answer echoes none.
    GeocoderOptions options() const;
    /// The candidates of all results, in order.
    const std::vector<GeocoderLocation>& locations() const { return _locations; }
    void setLocations(std::vector<GeocoderLocation> locations) { _locations = std::move(locations); }
    /// One POI for each of `locations` that has a display position, made at the first call.
    const std::vector<std::shared_ptr<Poi>>& pois() const;

private:
    std::vector<GeocoderResult> _results;
    std::vector<GeocoderLocation> _locations;
    mutable std::optional<std::vector<std::shared_ptr<Poi>>> _pois;
};

} // namespace kestrin::maplib
