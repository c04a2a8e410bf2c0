/*
 * Finds the arc between two pixels by sampling the whole circle through them and keeping the
 * samples between the ends. Only the northward bow is computed; a southward one is mirrored in y,
 * computed the same way and mirrored back.
 */
#include "maplib/tilemap/draw/GeodesicArc.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

// At zoom 10 this makes 30 samples per degree, 10800 for the circle. At zoom 0 the loop does not
// run, which leaves the bare chord.
constexpr int SAMPLES_PER_DEGREE_AND_ZOOM = 3;

QPolygonF northwardArc(QPointF west, QPointF east, double degrees, int zoom)
{
    // The centre lies on the chord's perpendicular bisector, on the southern side.
    const QPointF chord = east - west;
    const double halfAngle = qDegreesToRadians(degrees) / 2;
    const double radius = std::hypot(chord.x(), chord.y()) / 2 / std::sin(halfAngle);
    // For 90 degrees from (0, 0) to (10, 0) the radius is 7.07 and the centre (5, 5). As y grows
    // downwards, the arc peaks at y -2.07.
    const QPointF center = (west + east) / 2 + QPointF(-chord.y(), chord.x()) * (0.5 / std::tan(halfAngle));
    // An angle of 0 divides by zero above. Adding the three values tests them together, since one
    // infinity or NaN makes the sum non-finite.
    if (chord.x() == 0 || !std::isfinite(radius + center.x() + center.y())) {
        return QList{west, east};
    }

    QPolygonF arc;
    const int samplesPerDegree = SAMPLES_PER_DEGREE_AND_ZOOM * zoom;
    for (int i = 0; i < 360 * samplesPerDegree; ++i) {
        const double angle = qDegreesToRadians(double(i) / samplesPerDegree);
        const QPointF sample = center + radius * QPointF(std::sin(angle), std::cos(angle));
        if (sample.x() >= west.x() && sample.x() <= east.x() && sample.y() < std::max(west.y(), east.y())) {
            arc << sample;
        }
    }
    // The angle starts in the south and turns through east and north, so the kept samples come out
    // from east to west. The exact ends are added after sorting.
    std::ranges::sort(arc, {}, &QPointF::x);
    arc.prepend(west);
    return arc << east;
}

QPointF mirrored(QPointF point)
{
    return {point.x(), -point.y()};
}

} // namespace

QPolygonF geodesicArc(QPointF from, QPointF to, double degrees, Bow bow, int zoom)
{
    if (to.x() < from.x()) {
        std::swap(from, to);
    }
    if (bow == Bow::North) {
        return northwardArc(from, to, degrees, zoom);
    }
    QPolygonF arc = northwardArc(mirrored(from), mirrored(to), degrees, zoom);
    std::ranges::transform(arc, arc.begin(), mirrored);
    return arc;
}

} // namespace kestrin::maplib
