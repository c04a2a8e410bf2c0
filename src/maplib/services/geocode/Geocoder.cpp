/*
 * Builds an XML document for an address, a batch or a position, posts it, and turns the outcome
 * into an event. The three requests differ in their root element and success type and share one
 * sending path. Answers pass through takeAnswer, while transport failures become an event without
 * a response.
 */
#include "maplib/services/geocode/Geocoder.h"

#include "maplib/Config.h"
#include "maplib/services/PositionXml.h"

namespace kestrin::maplib {
namespace {

// Plain text becomes a location with only its free-form address set, so both kinds of input are
// written by the same appendXml.
GeocoderLocation asLocation(const Geocoder::Input& address)
{
    const auto* text = std::get_if<QString>(&address);
    return text ? GeocoderLocation{.location = *text} : std::get<GeocoderLocation>(address);
}

} // namespace

Geocoder::Geocoder(const KeyOrMap& keyOrMap, std::optional<GeocoderOptions> options, EventDispatcher* target)
    : ServiceClient(keyOrMap, target, globalKey), _options(std::move(options))
{
}

void Geocoder::geocode(const Input& address)
{
    const XmlElement document = XmlElement::create("address");
    asLocation(address).appendXml(document);
    options().appendXml(document, map());
    post(document, GeocoderEvent::GEOCODE_RESPONSE);
}

void Geocoder::geocode(const std::vector<Input>& addresses)
{
    XmlElement document = XmlElement::create("batch");
    options().appendXml(document, map());
    const XmlElement locations = document.append("locations");
    for (const Input& address : addresses) {
        asLocation(address).appendXml(locations);
    }
    post(document, GeocoderEvent::GEOCODE_RESPONSE);
}

void Geocoder::reverseGeocode(const LatLng& position)
{
    XmlElement document = XmlElement::create("reverse");
    appendLatLng(document.append("location"), position);
    options().appendXml(document, map());
    post(document, GeocoderEvent::REVERSE_GEOCODE_RESPONSE);
}

/// Each operation's path is the name of its document's root.
void Geocoder::post(const XmlElement& document, EventType<GeocoderEvent> successType)
{
    // A root named "batch" is posted to the geocoding URL followed by "batch?". The result limit
    // is captured at sending, so later changes to the options do not affect how this answer is
    // cut.
    send(
        {Config::GEOCODE_URL + document.name() + "?", document},
        [this, successType, most = options().maxResults](ReceivedAnswer answer) {
            return takeAnswer(ServiceResponse::read<GeocoderResponse>(std::move(answer), most), successType);
        },
        [](const HttpFailure& failure) {
            GeocoderEvent event(GeocoderEvent::HTTP_ERROR_EVENT);
            event.errorEvent = failure;
            return event;
        });
}

GeocoderEvent Geocoder::takeAnswer(const std::shared_ptr<GeocoderResponse>& response,
                                   EventType<GeocoderEvent> successType)
{
    // The POIs go onto the map before the event is returned, so they are in place by the time it
    // can be dispatched.
    if (response->succeeded() && addToMap && map()) {
        putOnMap(response->pois(), true);
    }
    GeocoderEvent event(response->succeeded() ? successType : GeocoderEvent::GEOCODE_ERROR_EVENT);
    // An error event carries the response too, which lets a listener read what the service
    // reported.
    event.geocoderResponse = response;
    return event;
}

} // namespace kestrin::maplib
