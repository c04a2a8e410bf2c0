#pragma once

#include "maplib/services/ServiceResponse.h"
#include "maplib/services/traffic/TrafficIncident.h"
#include "maplib/services/traffic/TrafficMarket.h"

namespace kestrin::maplib {

/// The answers of the traffic service have no more in common than those of all services.
using TrafficResponseCommon = ServiceResponse;

/// The answer to an incidents request.
class TrafficResponseIncident : public TrafficResponseCommon {
public:
    using Incidents = std::vector<std::shared_ptr<TrafficIncident>>;

    explicit TrafficResponseIncident(const XmlElement& xml);

    const Incidents& incidents() const { return _incidents; }
    /// The POIs of the incidents that have a position. They stay the same until `clearPois`.
    std::vector<std::shared_ptr<Poi>> pois(TrafficPoiConfig* config = nullptr);
    void clearPois();

private:
    Incidents _incidents;
};

/// The answer to a markets request.
class TrafficResponseMarket : public TrafficResponseCommon {
public:
    using Markets = std::vector<std::shared_ptr<TrafficMarket>>;

    explicit TrafficResponseMarket(const XmlElement& xml);

    /// None when the answer has no list of markets.
    const std::optional<Markets>& markets() const { return _markets; }
    /// The POIs of the markets that have a position. They stay the same until `clearPois`.
    std::vector<std::shared_ptr<Poi>> pois(const MapIcon* icon = nullptr);
    void clearPois();

private:
    std::optional<Markets> _markets;
};

} // namespace kestrin::maplib
