#pragma once

#include "runtime/events/Event.h"
#include "runtime/net/HttpTransport.h"

namespace kestrin::maplib {

class GeocoderResponse;

/// The outcome of one geocoding request.
class GeocoderEvent : public Event {
public:
    static constexpr EventType<GeocoderEvent> GEOCODE_RESPONSE{"geocode-response"};
    static constexpr EventType<GeocoderEvent> REVERSE_GEOCODE_RESPONSE{"reverse-geocode-response"};
    /// An answer whose status is not 0, which includes one that cannot be read.
    static constexpr EventType<GeocoderEvent> GEOCODE_ERROR_EVENT{"geocode-error-event"};
    static constexpr EventType<GeocoderEvent> HTTP_ERROR_EVENT{"http-error-event"};

    explicit GeocoderEvent(EventType<GeocoderEvent> type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }

    /// Null after a failure of the transport.
    std::shared_ptr<GeocoderResponse> geocoderResponse;
    std::optional<HttpFailure> errorEvent;
};

} // namespace kestrin::maplib
