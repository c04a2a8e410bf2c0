#pragma once

#include "maplib/services/directions/DirectionsRequestType.h"

#include <QtGlobal>

namespace kestrin::maplib {

/// Answers come back in any order. This tells those that still belong on the map from those that a later
/// route, or a later shape of the same route, has superseded.
class AnswerOrder {
public:
    struct Ticket {
        DirectionsRequestType type = DirectionsRequestType::Route;
        quint64 number = 0;
    };

    /// Notes a request that is being sent.
    Ticket issue(DirectionsRequestType type);
    bool isSuperseded(Ticket ticket) const;
    /// Notes that the answer to a request is being drawn.
    void markDrawn(Ticket ticket);

private:
    quint64 _lastIssued = 0;
    quint64 _latestRoute = 0;
    quint64 _oldestUsableShape = 0;
};

} // namespace kestrin::maplib
