#pragma once

#include "maplib/services/ServiceClient.h"
#include "maplib/services/geocode/GeocoderEvent.h"
#include "maplib/services/geocode/GeocoderResponse.h"

namespace kestrin::maplib {

/// The client of the platform's geocoding service. It tells each outcome by a `GeocoderEvent`; bound to a map
/// view, it puts the candidates on the map and fits the map before that.
class Geocoder : public ServiceClient {
public:
    using Input = std::variant<QString, GeocoderLocation>;

    /// The key and the options of every geocoder that has none of its own.
    static inline QString globalKey;
    static inline GeocoderOptions defaultOptions{};

    explicit Geocoder(const KeyOrMap& keyOrMap = {}, std::optional<GeocoderOptions> options = {},
                      EventDispatcher* target = nullptr);

    GeocoderOptions& options() { return _options ? *_options : defaultOptions; }
    void setOptions(std::optional<GeocoderOptions> options) { _options = std::move(options); }

    void geocode(const Input& address);
    /// Sends all addresses in one request.
    void geocode(const std::vector<Input>& addresses);
    void reverseGeocode(const LatLng& position);

    /// Read when an answer arrives.
    bool addToMap = true;

private:
    void post(const XmlElement& document, EventType<GeocoderEvent> successType);
    GeocoderEvent takeAnswer(const std::shared_ptr<GeocoderResponse>& response,
                             EventType<GeocoderEvent> successType);

    std::optional<GeocoderOptions> _options;
};

} // namespace kestrin::maplib
