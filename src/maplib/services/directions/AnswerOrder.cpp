#include "maplib/services/directions/AnswerOrder.h"

namespace kestrin::maplib {

AnswerOrder::Ticket AnswerOrder::issue(DirectionsRequestType type)
{
    ++_lastIssued;
    if (asksForRoute(type)) {
        _latestRoute = _lastIssued;
        _oldestUsableShape = _lastIssued;
    }
    return {type, _lastIssued};
}

bool AnswerOrder::isSuperseded(Ticket ticket) const
{
    if (ticket.type == DirectionsRequestType::RouteShape) {
        return ticket.number < _oldestUsableShape;
    }
    return asksForRoute(ticket.type) && ticket.number < _latestRoute;
}

void AnswerOrder::markDrawn(Ticket ticket)
{
    // The shapes asked for while a route was under way are still those of the route before it.
    _oldestUsableShape = ticket.type == DirectionsRequestType::RouteShape ? ticket.number : _lastIssued + 1;
}

} // namespace kestrin::maplib
