/*
 * Answers the routing requests: a route, optionally with its stops reordered, the shape of an
 * earlier route, or a table of distances and times. serveDirections makes a DirectionsAnswer for
 * one request, whose constructor reads the document and its options; one call then collects the
 * stops, asks Trip for the legs and writes into a shared answer. The session id of a trip carries
 * its stops, which is how the shape can be given later without the locations.
 */
#include "demo/services/Narrative.h"
#include "demo/services/Services.h"
#include "demo/services/Trip.h"
#include "demo/services/Wire.h"
#include "demo/world/Projection.h"

#include <algorithm>
#include <numeric>

namespace kestrin::demo {
namespace {

/// For the operations that try every pair of locations.
constexpr qsizetype MAX_COMPARED_STOPS = 25;

/// The polyline encoding: differences of scaled degrees, five bits to a character.
QString compressed(const QPolygonF& shape, double scale)
{
    QString text;
    const auto append = [&](int difference) {
        // Moves the sign into the lowest bit, so small negative numbers stay short: 1 becomes 2
        // and -1 becomes 1.
        unsigned bits = difference < 0 ? ~(unsigned(difference) << 1) : unsigned(difference) << 1;
        for (; bits >= 32; bits >>= 5) {
            // The 32 marks that more characters follow, lowest bits first. A difference of 20
            // becomes 40, written as 8 + 32 + 63, the letter g, and then 1 + 63, the sign @.
            text += QChar(((bits & 31) | 32) + 63);
        }
        text += QChar(bits + 63);
    };
    QPoint last;
    for (const QPointF point : shape) {
        const Position position = toPosition(point);
        const QPoint scaled = (QPointF(position.lng, position.lat) * scale).toPoint();
        append(scaled.y() - last.y());
        append(scaled.x() - last.x());
        // Differences are taken between rounded values, so the rounding errors do not add up along
        // the line.
        last = scaled;
    }
    return text;
}

RouteType readRouteType(const QString& text)
{
    if (text.isEmpty() || text == "fastest") {
        return RouteType::Fastest;
    }
    if (text == "shortest" || text == "pedestrian") {
        return text == "shortest" ? RouteType::Shortest : RouteType::Pedestrian;
    }
    throw Refusal("The route type is unknown");
}

/// Writes the answer to one request.
class DirectionsAnswer {
public:
    explicit DirectionsAnswer(const Request& request)
        : _request(request),
          _document(readDocument(request)),
          _options(_document.first_child().child("options")),
          _type(readRouteType(textOf(_options, "routeType"))),
          _metresPerUnit(textOf(_options, "unit") == "k" ? METRES_PER_KILOMETRE : METRES_PER_MILE)
    {
    }

    Response route(bool optimized)
    {
        // When a location is ambiguous, the answer holds the candidates and no route.
        if (readStops()) {
            std::vector<size_t> order(_stops.size());
            std::iota(order.begin(), order.end(), 0);
            // Reorders indexes rather than _stops, so the answer can still name the places by
            // their position in the request.
            if (optimized) {
                optimize(order);
            }
            addRoute(order);
        }
        return _answer.toResponse();
    }

    Response shape()
    {
        const Trip trip = Trip::ofSession(textOf(_document.first_child(), "sessionId"));
        beginRoute(trip, trip.legs());
        return _answer.toResponse();
    }

    /// The distances and times from the first location to all, or from each to all.
    Response matrix()
    {
        if (readStops()) {
            const pugi::xml_node route = _answer.root().append_child("route");
            const size_t rows = textOf(_options, "allToAll") == "true" ? _stops.size() : 1;
            for (size_t from = 0; from < rows; ++from) {
                addMatrixRow(route, from);
            }
        }
        return _answer.toResponse();
    }

private:
    // The node is a handle into _document and is used again when candidates or the type of a stop
    // are written.
    struct Stop {
        Location location;
        pugi::xml_node asked;
    };

    /// Returns false when a location is ambiguous, which the answer then says.
    bool readStops()
    {
        const auto asked = _document.first_child().child("locations").children("location");
        if (const auto count = std::distance(asked.begin(), asked.end());
            count < 2 || count > Trip::MAX_STOPS) {
            throw Refusal("A route has too few or too many locations");
        }
        bool ambiguous = false;
        // Runs through all locations even after an ambiguous one, because addCollections needs the
        // complete list.
        for (const pugi::xml_node location : asked) {
            _stops.push_back({readLocation(location), location});
            ambiguous |= _request.parameter("ambiguities") != "ignore" && readCandidates(location).size() > 1;
        }
        if (ambiguous) {
            addCollections();
        }
        return !ambiguous;
    }

    void addCollections()
    {
        pugi::xml_node collections = _answer.root().append_child("collections");
        // Writes a collection for clear locations too, so that the n-th collection belongs to the
        // n-th location.
        for (const Stop& stop : _stops) {
            const pugi::xml_node collection = collections.append_child("collection");
            for (const Location& candidate : readCandidates(stop.asked)) {
                addLocation(collection, "location", candidate);
            }
        }
    }

    Leg legBetween(size_t from, size_t to) const
    {
        // Checked here and not in readStops, so that a plain route may have more stops. At 25
        // stops a full table already takes 625 legs.
        if (std::ssize(_stops) > MAX_COMPARED_STOPS) {
            throw Refusal("There are too many locations to compare");
        }
        return Trip{_type, {{_stops[from].location.point, _stops[to].location.point}}}.legs().front();
    }

    /// Keeps the first and the last stop, and between them always goes to the quickest one left.
    void optimize(std::vector<size_t>& order) const
    {
        // Relies on readStops for at least two stops. With the order 0,1,2,3,4 and stop 3 quickest
        // from 0, the swap gives 0,3,2,1,4, and the next round chooses between 2 and 1 as seen
        // from 3. Being greedy, it does not promise the quickest total.
        for (auto next = order.begin() + 1; next + 1 != order.end(); ++next) {
            const auto secondsTo = [&](size_t stop) { return legBetween(*(next - 1), stop).seconds(); };
            std::iter_swap(next, std::ranges::min_element(next, order.end() - 1, {}, secondsTo));
        }
    }

    void addMatrixRow(pugi::xml_node route, size_t from) const
    {
        pugi::xml_node row = route.append_child("row");
        for (size_t to = 0; to < _stops.size(); ++to) {
            const Leg leg = legBetween(from, to);
            addExtent(row.append_child("entry"), leg.metres(), leg.seconds());
        }
    }

    void addRoute(const std::vector<size_t>& order)
    {
        Trip trip{_type};
        QStringList sequence;
        for (const size_t index : order) {
            trip.stops << _stops[index].location.point;
            sequence << QString::number(index);
        }
        // Later requests see the stops as the session has rounded them, and must find the same route.
        const std::vector<Leg> legs = Trip::ofSession(trip.sessionId()).legs();
        pugi::xml_node route = beginRoute(trip, legs);
        add(route, "locationSequence", sequence.join(','));

        const pugi::xml_node locations = route.append_child("locations");
        for (const size_t index : order) {
            const Stop& stop = _stops[index];
            const pugi::xml_node node = addLocation(locations, "location", stop.location);
            add(node, "type", textOf(stop.asked, "type") == "v" ? "v" : "s");
            add(node, "dragPoint", textOf(stop.asked, "dragPoint") == "true" ? "true" : "false");
        }

        pugi::xml_node legsNode = route.append_child("legs");
        for (size_t i = 0; i < legs.size(); ++i) {
            // Leg i runs from stop i to stop i + 1 in travelling order, so there is one leg fewer
            // than stops.
            addLeg(legsNode.append_child("leg"), legs[i], _stops[order[i + 1]].location, trip.sessionId());
        }
    }

    /// Adds what a route and a route's shape have in common.
    pugi::xml_node beginRoute(const Trip& trip, const std::vector<Leg>& legs)
    {
        pugi::xml_node route = _answer.root().append_child("route");
        add(route, "sessionId", trip.sessionId());
        const QString format = textOf(_options, "shapeFormat");
        // An unknown or absent format counts as raw, and the answer names the format that was
        // really used.
        const bool isRaw = format != "cmp" && format != "cmp6";
        add(route.append_child("options"), "shapeFormat", isRaw ? "raw" : format);

        pugi::xml_node shape = route.append_child("shape");
        if (isRaw) {
            addPoints(shape, "shapePoints", shapeOf(legs));
        } else {
            add(shape, "shapePoints", compressed(shapeOf(legs), format == "cmp" ? 1e5 : 1e6));
        }

        const pugi::xml_node indexes = shape.append_child("legIndexes");
        Leg whole;
        for (const Leg& leg : legs) {
            // Notes where the leg begins among the steps of the whole route, before its own are
            // added: legs of 10 and 6 steps give 0 and 10. The joined leg then yields the totals.
            add(indexes, "index", double(whole.steps.size()));
            whole.steps.insert(whole.steps.end(), leg.steps.begin(), leg.steps.end());
        }
        addExtent(route, whole.metres(), whole.seconds());
        return route;
    }

    void addLeg(pugi::xml_node node, const Leg& leg, const Location& end, const QString& session) const
    {
        // Comes before the early return, so a leg has its distance and time even without a
        // narrative.
        addExtent(node, leg.metres(), leg.seconds());
        if (textOf(_options, "narrativeType") == "none") {
            return;
        }
        // Names the goal by its street, else by its town, and by bare coordinates if it has
        // neither.
        const QString destination = !end.street.isEmpty() ? end.street
                                    : end.town            ? end.town->name
                                                          : formatPoint(end.point);
        pugi::xml_node maneuvers = node.append_child("maneuvers");
        for (const Maneuver& maneuver : describeLeg(leg, destination, textOf(_options, "locale"))) {
            const pugi::xml_node item = maneuvers.append_child("maneuver");
            add(item, "narrative", maneuver.narrative);
            add(item, "iconUrl", _request.addressOf("/cdn/turn_" + maneuver.icon + "_sm.gif"));
            add(item, "mapUrl",
                _request.addressOf("/maneuvermap?size=225,160&center=" + formatPoint(maneuver.point) +
                                   "&session=" + session));
            addExtent(item, maneuver.metres, maneuver.seconds);
        }
    }

    void addExtent(pugi::xml_node node, double metres, double seconds) const
    {
        // Rounded once, so that both forms of the time agree: 3725.4 seconds give 3725 and
        // "01:02:05". Hours do not wrap into days, so 90000 seconds read "25:00:00".
        const qint64 time = qRound64(seconds);
        add(node, "distance", metres / _metresPerUnit);
        add(node, "time", double(time));
        add(node, "formattedTime",
            QString::asprintf("%02lld:%02lld:%02lld", time / 3600, time / 60 % 60, time % 60));
    }

    // Just a reference, so the request has to outlive this object.
    const Request& _request;
    // The order of these members matters: they are initialised as declared, and the options are
    // read from the document, the route type and unit from the options.
    pugi::xml_document _document;
    pugi::xml_node _options;
    RouteType _type;
    double _metresPerUnit;
    std::vector<Stop> _stops;
    Answer _answer;
};

} // namespace

Response serveDirections(const Request& request, const QString& operation)
{
    // A dragged route is computed like a plain one; the stops that were dragged are merely marked
    // as such in the answer.
    if (operation == "route" || operation == "dragRoute" || operation == "optimizedRoute") {
        return DirectionsAnswer(request).route(operation == "optimizedRoute");
    }
    if (operation == "routeShape") {
        return DirectionsAnswer(request).shape();
    }
    if (operation == "routeMatrix") {
        return DirectionsAnswer(request).matrix();
    }
    throw Refusal::noSuchOperation();
}

} // namespace kestrin::demo
