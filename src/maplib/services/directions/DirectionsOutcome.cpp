/*
 * Sorts the body of an answer into success, ambiguity or error and fills the event that reports
 * it. The status is checked first, then the presence of collections, then the route.
 */
#include "maplib/services/directions/DirectionsOutcome.h"

namespace kestrin::maplib {

namespace {

/// The service had to choose among several places for a location.
constexpr const char* STATUS_AMBIGUOUS = "610";

DirectionsOutcome errorOf(const XmlElement& xml)
{
    return {DirectionsEvent(xml, DirectionsEvent::DIRECTIONS_ERROR)};
}

DirectionsOutcome ambiguityOf(const XmlElement& xml, DirectionsRequestType type)
{
    DirectionsEvent event(xml, DirectionsEvent::DIRECTIONS_AMBIGUITY);
    event.routeType = type;
    event.collectionsXml = xml.child("collections");
    return {event};
}

// An answer without a route, as some request types allow, leaves the route's parts null.
DirectionsEvent successEvent(const XmlElement& xml, DirectionsRequestType type)
{
    const XmlElement route = xml.child("route");
    DirectionsEvent event(xml, DirectionsEvent::DIRECTIONS_SUCCESS);
    event.routeType = type;
    event.routeXml = route;
    event.legsXml = route.child("legs");
    event.locationSequenceXml = route.child("locationSequence");
    event.locationsXml = route.child("locations");
    event.shapePointsXml = route.child("shape/shapePoints");
    event.sessionId = route.textAt("sessionId");
    return event;
}

} // namespace

DirectionsOutcome DirectionsOutcome::read(const QByteArray& body, DirectionsRequestType type)
{
    const XmlElement xml = XmlElement::parse(body);
    // An ambiguous status is no failure yet. With collections it becomes an ambiguity below; with
    // a readable route and no collections it is still a success.
    if (!isRouteFound(xml) && xml.textAt("info/statusCode") != STATUS_AMBIGUOUS) {
        return errorOf(xml);
    }
    // Collections take precedence, even over a route in the same answer.
    if (xml.child("collections")) {
        return ambiguityOf(xml, type);
    }
    if (!xml.child("route")) {
        return asksForRoute(type) ? errorOf(xml) : DirectionsOutcome{successEvent(xml, type)};
    }
    // A route that is present but cannot be read makes the whole answer an error.
    auto route = RouteAnswer::read(xml);
    return route ? DirectionsOutcome{successEvent(xml, type), std::move(route)} : errorOf(xml);
}

} // namespace kestrin::maplib
