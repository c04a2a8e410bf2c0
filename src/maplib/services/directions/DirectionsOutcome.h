#pragma once

#include "maplib/services/directions/DirectionsEvent.h"
#include "maplib/services/directions/RouteAnswer.h"

namespace kestrin::maplib {

/// What the answer to a request comes to.
struct DirectionsOutcome {
    /// Decides between success, ambiguity and error. Any body can be read.
    static DirectionsOutcome read(const QByteArray& body, DirectionsRequestType type);

    /// The event that reports it.
    DirectionsEvent event;
    /// The route of a success that has one.
    std::optional<RouteAnswer> route;
};

} // namespace kestrin::maplib
