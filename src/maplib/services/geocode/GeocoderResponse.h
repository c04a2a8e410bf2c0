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
    /// Keeps no more than `mostCandidates` candidates when that is above 0.
    static GeocoderResult fromXml(const XmlElement& element, SharedTexts& texts, int mostCandidates = 0);
};

/// The answer to an address, batch or reverse request.
class GeocoderResponse : public ServiceResponse {
public:
    /// Each result keeps no more than `mostCandidates` candidates when that is above 0: a request that asks
    /// for so many gets no more, however many a service sends.
    explicit GeocoderResponse(const XmlElement& xml, int mostCandidates = 0);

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
