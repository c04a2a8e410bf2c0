#pragma once

#include "demo/world/Router.h"

namespace kestrin::demo {

/// One instruction of a route, with the stretch that follows it.
struct Maneuver {
    QString narrative;
    QString icon; ///< "start", "end" or the turn's angle, as in the names of the turn icons.
    QPointF point;
    double metres = 0;
    double seconds = 0;
};

/// A maneuver for the start, for each change of street and for the arrival. The language is Spanish or German
/// when the locale says so, and English otherwise.
std::vector<Maneuver> describeLeg(const Leg& leg, const QString& destination, const QString& locale);

} // namespace kestrin::demo
