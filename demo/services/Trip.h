#pragma once

#include "demo/world/Router.h"

namespace kestrin::demo {

/// All that determines a route. A session's id is its trip written out, so the service has nothing to
/// remember.
struct Trip {
    static constexpr qsizetype MAX_STOPS = 60;

    RouteType type = RouteType::Fastest;
    QPolygonF stops;

    /// Refuses a text that sessionId() has not made.
    static Trip ofSession(const QString& id);
    QString sessionId() const;

    /// The way from each stop to the next. Refuses a trip that has none.
    std::vector<Leg> legs() const;
};

/// The points of all legs; where two meet, they share one.
QPolygonF shapeOf(const std::vector<Leg>& legs);

} // namespace kestrin::demo
