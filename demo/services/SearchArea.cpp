/*
 * Turns a search request into a function that measures a place and tells whether it is in the
 * area. readSearchArea picks an AreaReader method by operation; that method reads the shape, falls
 * back to other elements where the shape is missing, writes what it understood into the echo and
 * returns a closure. Parsing, refusals and echoing thus happen once, before the first place is
 * tested. The closures share a Unit, which measures straight lines or finds a way along the roads.
 */
#include "demo/services/SearchArea.h"

#include "demo/services/Trip.h"
#include "demo/services/Wire.h"
#include "demo/world/Projection.h"

#include <algorithm>
#include <limits>
#include <map>

namespace kestrin::demo {
namespace {

constexpr double DEFAULT_RADIUS = 20;
constexpr double DEFAULT_CORRIDOR_WIDTH = 5;
constexpr double SECONDS_PER_MINUTE = 60;
constexpr double UNREACHABLE = std::numeric_limits<double>::infinity();

/// How far one point is from another: as the crow flies, or along the roads.
struct Unit {
    // Metres or seconds in one unit, to match what extent returns.
    double size;
    // Empty for distances as the crow flies.
    std::optional<RouteType> travel;
    double (Leg::*extent)() const = &Leg::metres;

    double between(QPointF from, QPointF to) const
    {
        if (!travel) {
            return metresBetween(from, to) / size;
        }
        const std::optional<Leg> leg = findLeg(from, to, *travel);
        // With "dmin", a leg of 900 seconds gives 900 / 60 = 15. Where no leg is found, the
        // infinite distance exceeds every finite limit, so the place falls outside the area.
        return leg ? std::invoke(extent, *leg) / size : UNREACHABLE;
    }
};

Unit unitOf(const QString& code)
{
    // Entries without a third value measure the leg in metres, the default of extent.
    static const std::map<QString, Unit> UNITS{
        {"m", {METRES_PER_MILE}},
        {"k", {METRES_PER_KILOMETRE}},
        {"dm", {METRES_PER_MILE, RouteType::Shortest}},
        {"dk", {METRES_PER_KILOMETRE, RouteType::Shortest}},
        {"dmin", {SECONDS_PER_MINUTE, RouteType::Fastest, &Leg::seconds}},
        {"wmin", {SECONDS_PER_MINUTE, RouteType::Pedestrian, &Leg::seconds}}};
    const auto found = UNITS.find(code);
    if (found == UNITS.end()) {
        throw Refusal("The unit is unknown");
    }
    return found->second;
}

std::optional<double> within(double distance, double limit)
{
    // The limit itself still counts as inside.
    return distance <= limit ? std::optional(distance) : std::nullopt;
}

// Reads one request and is gone once the area is made. The areas outlive it, so their closures
// must copy what they need and never capture this.
class AreaReader {
public:
    AreaReader(pugi::xml_node request, pugi::xml_node echo)
        : _request(request), _echo(echo), _unit(unitOf(readSearchUnit(request)))
    {
    }

    /// A caller who names no origin is taken to be on the campus.
    SearchArea radius()
    {
        const pugi::xml_node origin = _request.child("origin");
        return circle(origin ? readLocation(origin) : reverseGeocode(toPlane(CAMPUS_POSITION)));
    }

    SearchArea rectangle()
    {
        const pugi::xml_node box = _request.child("boundingBox");
        return rectangle(box ? QPolygonF({readPoint(box.child("ul")), readPoint(box.child("lr"))})
                             : locations());
    }

    SearchArea polygon()
    {
        return polygon(_request.child("polygon") ? readPoints(_request.child("polygon")) : locations());
    }

    SearchArea corridor()
    {
        if (_request.child("line")) {
            return corridor(readPoints(_request.child("line")));
        }
        // Without a line, the corridor follows the route of the caller's session, and the echo
        // names that session next to the line it gave.
        _echo.append_copy(_request.child("sessionId"));
        return corridor(shapeOf(Trip::ofSession(textOf(_request, "sessionId")).legs()));
    }

    /// The number of points decides which kind of area they are.
    SearchArea anyShape()
    {
        const pugi::xml_node shape = _request.child("shapePoints");
        const QPolygonF points = readPoints(shape);
        // An element with content but fewer than two points is read as a single location. An empty
        // or missing one falls back to the request's origin.
        if (points.size() < 2) {
            return shape.first_child() ? circle(readLocation(shape)) : radius();
        }
        // Two points are tested first, so they make a rectangle even when they are equal. Of
        // longer lists, A, B, C, A is a polygon and A, B, C a corridor.
        return points.size() == 2  ? rectangle(points)
               : points.isClosed() ? polygon(points)
                                   : corridor(points);
    }

    SearchArea records()
    {
        _echo.append_copy(_request.child("ids"));
        std::vector<int> ids;
        for (const pugi::xml_node id : _request.child("ids").children("id")) {
            ids.push_back(id.text().as_int());
        }
        // Listed places are at distance 0, so a sort by distance does not rank them.
        return [ids](const Place& place) {
            return std::ranges::count(ids, place.id) > 0 ? std::optional(0.0) : std::nullopt;
        };
    }

private:
    /// An option of the request, which goes into the echo also when the default stands in for it.
    double option(const char* name, double fallback)
    {
        const double value = readOption(_request.child("options"), name, fallback);
        // The echo already holds a copy of the caller's options. The old entry is removed so that
        // the name does not appear twice.
        _echo.child("options").remove_child(name);
        add(_echo.child("options"), name, value);
        return value;
    }

    // Resolves the request's locations, echoes them as resolved and returns their points. With
    // none it returns an empty list, which the shapes then refuse for having too few corners.
    QPolygonF locations()
    {
        QPolygonF points;
        const pugi::xml_node echoed = _echo.append_child("locations");
        for (const pugi::xml_node asked : _request.child("locations").children("location")) {
            const Location location = readLocation(asked);
            addLocation(echoed, "location", location);
            points << location.point;
        }
        return points;
    }

    SearchArea circle(const Location& origin)
    {
        addLocation(_echo, "origin", origin);
        // The radius is read while the closure is made, so it is echoed once and not for each
        // place.
        return [unit = _unit, centre = origin.point, radius = option("radius", DEFAULT_RADIUS)](
                   const Place& place) { return within(unit.between(centre, place.location.point), radius); };
    }

    SearchArea rectangle(const QPolygonF& corners)
    {
        if (corners.size() != 2) {
            throw Refusal("A rectangle needs two corners");
        }
        // Any two opposite corners will do: (5, 1) and (2, 4) give the top left (2, 1) and the
        // bottom right (5, 4).
        const QRectF bounds = corners.boundingRect();
        pugi::xml_node box = _echo.append_child("boundingBox");
        addPoint(box.append_child("ul"), bounds.topLeft());
        addPoint(box.append_child("lr"), bounds.bottomRight());
        // The rectangle converts to a closed ring of its corners, so it shares the polygon's test.
        return inside(bounds);
    }

    SearchArea polygon(const QPolygonF& ring)
    {
        if (ring.size() < 3) {
            throw Refusal("A polygon needs three corners");
        }
        addPoints(_echo, "polygon", ring);
        return inside(ring);
    }

    /// Distances count from the middle of the ring.
    SearchArea inside(const QPolygonF& ring) const
    {
        return [unit = _unit, ring](const Place& place) {
            const QPointF point = place.location.point;
            // The ring is closed implicitly, and parts that it encloses twice count as outside.
            // The largest finite limit admits any distance except the infinite one, so a place
            // inside the ring that cannot be reached is still left out.
            return ring.containsPoint(point, Qt::OddEvenFill)
                       ? within(unit.between(ring.boundingRect().center(), point),
                                std::numeric_limits<double>::max())
                       : std::nullopt;
        };
    }

    SearchArea corridor(const QPolygonF& line)
    {
        if (line.size() < 2) {
            throw Refusal("A corridor needs two points");
        }
        addPoints(_echo, "line", line);
        // The width spans both sides of the line, so half of it counts on each: the default of 5
        // reaches 2.5 units, plus the buffer.
        const double reach = option("width", DEFAULT_CORRIDOR_WIDTH) / 2 + option("bufferedWidth", 0);
        return [unit = _unit, line, reach](const Place& place) {
            const QPointF point = place.location.point;
            QPointF nearest = line.first();
            // The nearest spot on the line is chosen by straight distance in the plane. The unit
            // is applied only to that spot, so a road unit needs one route per place instead of
            // one per segment.
            for (qsizetype i = 0; i + 1 < line.size(); ++i) {
                const QPointF candidate = nearestOnSegment(point, line[i], line[i + 1]);
                nearest = length(candidate - point) < length(nearest - point) ? candidate : nearest;
            }
            return within(unit.between(nearest, point), reach);
        };
    }

    pugi::xml_node _request;
    pugi::xml_node _echo;
    Unit _unit;
};

} // namespace

SearchArea readSearchArea(const QString& operation, pugi::xml_node request, pugi::xml_node echo)
{
    static const std::map<QString, SearchArea (AreaReader::*)()> READERS{
        {"radius", &AreaReader::radius},   {"rectangle", &AreaReader::rectangle},
        {"polygon", &AreaReader::polygon}, {"corridor", &AreaReader::corridor},
        {"search", &AreaReader::anyShape}, {"recordInfo", &AreaReader::records}};
    // An unknown operation is refused before the echo is touched.
    const auto found = READERS.find(operation);
    if (found == READERS.end()) {
        throw Refusal::noSuchOperation();
    }
    return std::invoke(found->second, AreaReader(request, echo));
}

QString readSearchUnit(pugi::xml_node request)
{
    const QString code = textOf(request.child("options"), "units");
    // Miles are the default.
    return code.isEmpty() ? "m" : code;
}

} // namespace kestrin::demo
