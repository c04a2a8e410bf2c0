#pragma once

#include "runtime/events/Event.h"

#include <memory>
#include <variant>

namespace kestrin::maplib {

class Poi;
class TrafficIncident;
class TrafficMarket;

/// The traffic layer made the POI of a market or an incident.
class TrafficPoiEvent : public Event {
public:
    using Type = EventType<TrafficPoiEvent>;
    using Record = std::variant<std::shared_ptr<TrafficMarket>, std::shared_ptr<TrafficIncident>>;

    static constexpr Type MARKET_POI_CREATED{"marketpoicreated"};
    static constexpr Type INCIDENT_POI_CREATED{"incidentpoicreated"};

    TrafficPoiEvent(std::shared_ptr<Poi> poi, Record data, Type type)
        : Event(type), poi(std::move(poi)), data(std::move(data))
    {
    }

    std::shared_ptr<Poi> poi;
    Record data;
};

} // namespace kestrin::maplib
