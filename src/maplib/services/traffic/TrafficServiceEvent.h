#pragma once

#include "maplib/services/traffic/TrafficResponses.h"
#include "runtime/events/Event.h"
#include "runtime/net/HttpTransport.h"

namespace kestrin::maplib {

/// The outcome of one traffic request.
class TrafficServiceEvent : public Event {
public:
    using Type = EventType<TrafficServiceEvent>;

    /// The `response` of these two is a `TrafficResponseIncident` and a `TrafficResponseMarket`.
    static constexpr Type INCIDENTS_RESPONSE{"incidents-response"};
    static constexpr Type MARKETS_RESPONSE{"markets-response"};
    /// An answer whose status is not 0, which includes one that cannot be read.
    static constexpr Type TRAFFIC_ERROR_EVENT{"traffic-error-event"};
    static constexpr Type HTTP_ERROR_EVENT{"http-error-event"};

    TrafficServiceEvent(Type type, Type requestCode, quint64 requestNumber)
        : Event(type), requestCode(requestCode.text), requestNumber(requestNumber)
    {
    }

    /// The text of the type that a success of the request has.
    std::string_view requestCode;
    /// What the client returned when it sent the request.
    quint64 requestNumber;
    /// Null after a failure of the transport.
    std::shared_ptr<TrafficResponseCommon> response;
    std::optional<HttpFailure> errorEvent;
    /// A document that the traffic client never fills; the answer's own is `response->xml()`.
    XmlElement xml;
};

} // namespace kestrin::maplib
