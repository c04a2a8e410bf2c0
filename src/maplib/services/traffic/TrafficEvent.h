#pragma once

#include "runtime/events/Event.h"

namespace kestrin::maplib {

class Traffic;

/// A change in what the traffic layer shows.
class TrafficEvent : public Event {
public:
    using Type = EventType<TrafficEvent>;

    static constexpr Type FLOW_ADDED{"flowadded"};
    static constexpr Type FLOW_REMOVED{"flowremoved"};
    static constexpr Type INCIDENTS_ADDED{"incidentsadded"};
    static constexpr Type INCIDENTS_REMOVED{"incidentsremoved"};
    static constexpr Type MARKETS_ADDED{"marketsadded"};
    static constexpr Type MARKETS_REMOVED{"marketsremoved"};
    /// A request failed, in transport or by its status.
    static constexpr Type INCIDENTS_TIMEOUT{"incidentstimeout"};
    static constexpr Type MARKETS_TIMEOUT{"marketstimeout"};
    /// The displays were renewed after the map rebuilt its layers.
    static constexpr Type TRAFFIC_REFRESH{"trafficrefreshed"};

    TrafficEvent(WeakRef<Traffic> traffic, Type type) : Event(type), traffic(std::move(traffic)) {}

    WeakRef<Traffic> traffic;
};

} // namespace kestrin::maplib
