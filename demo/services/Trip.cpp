/*
 * Converts a route's type and stops to and from a session id, and finds the way between the stops.
 * The id is the type's number followed by the stops, joined by underscores, so ofSession() and
 * sessionId() must change together.
 */
#include "demo/services/Trip.h"

#include "demo/services/Wire.h"
#include "demo/world/Projection.h"

namespace kestrin::demo {

Trip Trip::ofSession(const QString& id)
{
    QStringList parts = id.split('_');
    // Even an empty id splits into one part, so there is one to take, and readNumber() checks its
    // range before the cast.
    Trip trip{RouteType(int(readNumber(parts.takeFirst(), 0, int(RouteType::Pedestrian))))};
    for (const QString& part : parts) {
        const std::optional<QPointF> stop = parsePoint(part);
        if (!stop) {
            throw Refusal("The session is unknown");
        }
        trip.stops << *stop;
    }
    return trip;
}

QString Trip::sessionId() const
{
    QString id = QString::number(int(type));
    for (const QPointF stop : stops) {
        id += '_' + formatPoint(stop);
    }
    return id;
}

std::vector<Leg> Trip::legs() const
{
    if (stops.size() < 2 || stops.size() > MAX_STOPS) {
        throw Refusal("A route has too few or too many locations");
    }
    std::vector<Leg> found;
    for (qsizetype i = 0; i + 1 < stops.size(); ++i) {
        std::optional<Leg> leg = findLeg(stops[i], stops[i + 1], type);
        if (!leg) {
            throw Refusal("No road leads to a location", Refusal::NO_ROUTE);
        }
        found.push_back(std::move(*leg));
    }
    return found;
}

QPolygonF shapeOf(const std::vector<Leg>& legs)
{
    QPolygonF shape;
    for (const Leg& leg : legs) {
        // Skips the point shared with the leg before: legs of 4 and 3 points give 6.
        shape << leg.line().mid(shape.isEmpty() ? 0 : 1);
    }
    return shape;
}

} // namespace kestrin::demo
