/*
 * Sends the requests for markets and incidents, and builds the address and the overlay of the flow
 * picture. Markets and incidents both go through ask(), which numbers the request and turns its
 * outcome into one of three kinds of event: success, an error told by the service, or an HTTP
 * failure. Flow pictures are not sent for here; the overlay is given an address computed from the
 * view. A map passed to a method goes before the service's own.
 */
#include "maplib/services/traffic/TrafficService.h"

#include "maplib/Config.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/overlays/ImageOverlay.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace kestrin::maplib {

TrafficService::TrafficService(const KeyOrMap& keyOrMap, EventDispatcher* target)
    : ServiceClient(keyOrMap, target, globalKey)
{
    if (map()) {
        setKey(map()->key());
    }
}

template <class Response>
quint64 TrafficService::ask(const QString& url, const XmlElement& document,
                            TrafficServiceEvent::Type successType)
{
    // Both handlers keep their own copy of the number, as the counter may have moved on by the
    // time an answer comes. The caller gets the same number and can match events to calls.
    const quint64 number = ++_lastRequestNumber;
    send(
        {url, document, {{"rand", cacheBuster()}}},
        [successType, number](ReceivedAnswer answer) {
            const auto response = ServiceResponse::read<Response>(std::move(answer));
            // An answer can arrive and still report failure. The event then has the error type,
            // but carries the response and the success type, which tells what had been asked.
            TrafficServiceEvent event(response->succeeded() ? successType
                                                            : TrafficServiceEvent::TRAFFIC_ERROR_EVENT,
                                      successType, number);
            event.response = response;
            return event;
        },
        [successType, number](const HttpFailure& failure) {
            TrafficServiceEvent event(TrafficServiceEvent::HTTP_ERROR_EVENT, successType, number);
            event.errorEvent = failure;
            return event;
        });
    return number;
}

quint64 TrafficService::markets()
{
    return ask<TrafficResponseMarket>(Config::TRAFFIC_URL_MARKETS, {}, TrafficServiceEvent::MARKETS_RESPONSE);
}

quint64 TrafficService::incidents(const TrafficRequestIncidents& request)
{
    return ask<TrafficResponseIncident>(Config::TRAFFIC_URL_INCIDENTS, request.toXml(),
                                        TrafficServiceEvent::INCIDENTS_RESPONSE);
}

quint64 TrafficService::incidents(TileMap* around)
{
    TileMap* view = around ? around : map();
    if (!view) {
        throw Error("Must pass in a TrafficRequestIncidents, TileMap, or have set the map");
    }
    // The request is written out at once, so it describes the view as it is at this call.
    return incidents(TrafficRequestIncidents(*view));
}

QString TrafficService::flowUrl(const TileMap* over) const
{
    const TileMap* view = over ? over : map();
    if (!view) {
        throw Error("Must pass in a TrafficRequestFlow, TileMap, or have set the map");
    }
    // The margin counts twice because it lies on both sides. With the centre unchanged, the
    // picture covers the area that trafficArea() gives.
    const QueryItems picture{{"rand", cacheBuster()},
                             {"mapScale", formatNumber(view->getTrafficMercatorScale())},
                             {"mapLat", formatNumber(view->center().lat())},
                             {"mapLng", formatNumber(view->center().lng())},
                             {"mapHeight", formatNumber(view->height() + 2 * trafficMargin())},
                             {"mapWidth", formatNumber(view->width() + 2 * trafficMargin())},
                             {"projection", "merc"}};
    // Only "key=" is put between address and key, so the configured address must already end where
    // a query item can follow.
    return Config::TRAFFIC_URL_FLOW + "key=" + escapeQueryValue(key()) + "&" + formEncode(picture);
}

std::shared_ptr<ImageOverlay> TrafficService::flowOverlay(const TileMap* over) const
{
    const TileMap* view = over ? over : map();
    // Tested before flowUrl() is called, which would throw; here a missing map simply means no
    // overlay.
    if (!view) {
        return nullptr;
    }
    auto overlay = std::make_shared<ImageOverlay>();
    // No larger than it was asked for
    overlay->setLargestPicture(QSize(toInt(std::ceil(view->width())), toInt(std::ceil(view->height()))) +
                               QSize(2 * trafficMargin(), 2 * trafficMargin()));
    overlay->setImageURL(flowUrl(view));
    // The rectangle must come from the same view as the address, with the same margin, or the
    // picture would be stretched or shifted against the map.
    overlay->setShapePointObjects(trafficArea(*view));
    return overlay;
}

} // namespace kestrin::maplib
