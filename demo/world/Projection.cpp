/*
 * Converts between degrees and the plane in metres, and between degrees and text. toPlane() and
 * toPosition() are inverses between the edge latitudes, and the other functions go through them.
 * Lengths on the plane are true at the campus's latitude alone, so metresBetween() goes back to
 * the globe to measure.
 */
#include "demo/world/Projection.h"

#include <QtMath>

#include <algorithm>
#include <numbers>

namespace kestrin::demo {
namespace {

using std::numbers::pi;

constexpr double EDGE_LATITUDE = 85.0511287798066;
constexpr double EARTH_RADIUS = EQUATOR_METRES / (2 * pi);

/// The radius of the campus's circle of latitude, which is the plane's unit of a radian.
double planeRadius()
{
    return EARTH_RADIUS * std::cos(qDegreesToRadians(CAMPUS_POSITION.lat));
}

double northing(double lat)
{
    // The clamp also keeps the tangent finite at the poles. At the edge latitude the result is pi,
    // which makes the plane's bounds as high as they are wide.
    return std::asinh(std::tan(qDegreesToRadians(std::clamp(lat, -EDGE_LATITUDE, EDGE_LATITUDE))));
}

} // namespace

QRectF planeBounds()
{
    return {toPlane({EDGE_LATITUDE, -180}), toPlane({-EDGE_LATITUDE, 180})};
}

QPointF toPlane(Position position)
{
    return planeRadius() * QPointF(qDegreesToRadians(position.lng - CAMPUS_POSITION.lng),
                                   northing(CAMPUS_POSITION.lat) - northing(position.lat));
}

Position toPosition(QPointF point)
{
    const QPointF radians = point / planeRadius();
    return {qRadiansToDegrees(std::atan(std::sinh(northing(CAMPUS_POSITION.lat) - radians.y()))),
            CAMPUS_POSITION.lng + qRadiansToDegrees(radians.x())};
}

double metresBetween(QPointF a, QPointF b)
{
    const auto haversine = [](double degrees) {
        return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2);
    };
    const Position from = toPosition(a);
    const Position to = toPosition(b);
    const double narrowing = std::cos(qDegreesToRadians(from.lat)) * std::cos(qDegreesToRadians(to.lat));
    const double arc = haversine(to.lat - from.lat) + narrowing * haversine(to.lng - from.lng);
    // Rounding can lift the arc just above 1 for opposite points, where asin would give NaN.
    return 2 * EARTH_RADIUS * std::asin(std::sqrt(std::min(arc, 1.0)));
}

std::optional<QPointF> parsePoint(const QString& lat, const QString& lng)
{
    bool hasLat = false;
    bool hasLng = false;
    const Position position{lat.toDouble(&hasLat), lng.toDouble(&hasLng)};
    // "nan" converts to a number but fails these comparisons, so it is refused too. Latitudes from
    // the edge to 90 pass and end up on the edge.
    if (hasLat && hasLng && std::abs(position.lat) <= 90 && std::abs(position.lng) <= 180) {
        return toPlane(position);
    }
    return std::nullopt;
}

std::optional<QPointF> parsePoint(const QString& text)
{
    // The second text takes in whatever follows the first comma, so "1,2,3" fails on "2,3" instead
    // of losing its end. Without a comma it is empty and fails as well.
    return parsePoint(text.section(',', 0, 0), text.section(',', 1));
}

QString formatPoint(QPointF point)
{
    const Position position = toPosition(point);
    return QString::asprintf("%.6f,%.6f", position.lat, position.lng);
}

} // namespace kestrin::demo
