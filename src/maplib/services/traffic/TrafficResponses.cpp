/*
 * Turns the answers about incidents and markets into record objects and gathers their POIs. The
 * records are made once, in the constructors, and each keeps its own POI, so asking for the POIs
 * again gives a new list of the same objects.
 */
#include "maplib/services/traffic/TrafficResponses.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

/// Every child of the list is a record, whatever its name.
template <class Record>
std::vector<std::shared_ptr<Record>> recordsIn(const XmlElement& list)
{
    std::vector<std::shared_ptr<Record>> records;
    // One pool serves the whole list and is needed only while its records are being read.
    SharedTexts texts;
    for (const XmlElement& element : list.children()) {
        records.push_back(std::make_shared<Record>(element, texts));
    }
    return records;
}

std::vector<std::shared_ptr<Poi>> poisOf(const auto& records, auto* look)
{
    std::vector<std::shared_ptr<Poi>> pois;
    for (const auto& record : records) {
        // The look matters only to records that have no POI yet; the others return the one they
        // hold.
        if (const auto& poi = record->poi(look)) {
            pois.push_back(poi);
        }
    }
    return pois;
}

} // namespace

TrafficResponseIncident::TrafficResponseIncident(const XmlElement& xml)
    : TrafficResponseCommon(xml), _incidents(recordsIn<TrafficIncident>(xml.child("Incidents")))
{
}

std::vector<std::shared_ptr<Poi>> TrafficResponseIncident::pois(TrafficPoiConfig* config)
{
    return poisOf(_incidents, config);
}

void TrafficResponseIncident::clearPois()
{
    std::ranges::for_each(_incidents, &TrafficIncident::clearPoi);
}

TrafficResponseMarket::TrafficResponseMarket(const XmlElement& xml) : TrafficResponseCommon(xml)
{
    // An absent list leaves the markets unset, while a list without children gives an empty
    // vector.
    if (const XmlElement markets = xml.child("markets")) {
        _markets = recordsIn<TrafficMarket>(markets);
    }
}

std::vector<std::shared_ptr<Poi>> TrafficResponseMarket::pois(const MapIcon* icon)
{
    return _markets ? poisOf(*_markets, icon) : std::vector<std::shared_ptr<Poi>>();
}

void TrafficResponseMarket::clearPois()
{
    if (_markets) {
        std::ranges::for_each(*_markets, &TrafficMarket::clearPoi);
    }
}

} // namespace kestrin::maplib
