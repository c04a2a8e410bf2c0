/*
 * Answers three traffic operations: a list of markets with their boxes, the incidents inside a
 * requested box, and a picture of the traffic flow. serveTraffic() picks one by name. The two
 * lists are built as XML in an Answer, while the picture is painted on a Canvas and sent as PNG.
 * Towns, roads and incidents come from the demo's world and are only read here.
 */
#include "demo/paint/Canvas.h"
#include "demo/paint/Labels.h"
#include "demo/paint/Roads.h"
#include "demo/services/Services.h"
#include "demo/services/Wire.h"
#include "demo/world/Projection.h"
#include "demo/world/TownPlan.h"
#include "demo/world/Traffic.h"

#include <QDateTime>

#include <cmath>

namespace kestrin::demo {
namespace {

constexpr int MARKET_ZOOM = 12;
constexpr int TYPE_CONSTRUCTION = 1;
constexpr int TYPE_INCIDENT = 4;
constexpr qint64 SECONDS_PER_HOUR = 3600;

/// The pixels to a metre that a map scale is reckoned with: 72 to the inch.
constexpr double SCREEN_PIXELS_PER_METRE = 72 * 39.37;

/// The scales that round to the zooms of the tiles.
constexpr double LEAST_SCALE = 1200;
constexpr double GREATEST_SCALE = 6e8;

Response markets()
{
    // Can be const and still be filled, because root() hands out a pugixml node, which is a handle
    // into the document and not a part of it.
    const Answer answer;
    pugi::xml_node list = answer.root().append_child("markets");
    for (const Town& town : world().towns) {
        pugi::xml_node market = list.append_child("market");
        add(market, "city", town.name);
        add(market, "state", town.state);
        add(market, "zoom", MARKET_ZOOM);
        addCoordinates(market, toPlane(town.position));
        pugi::xml_node box = market.append_child("boundingBox");
        addCoordinates(box.append_child("ul"), gridPoint(town, QPointF(-town.reach, -town.reach)));
        addCoordinates(box.append_child("lr"), gridPoint(town, QPointF(town.reach, town.reach)));
    }
    return answer.toResponse();
}

void addIncident(pugi::xml_node node, const Incident& incident, const Request& request)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 hours = incident.roadworks ? 48 : 1;
    const QString icon = QString("/cdn/%1_%2.png")
                             .arg(incident.roadworks ? "construction" : "incident")
                             .arg(incident.severity);
    // The id is the incident's place in the table, counted from 1. The reference must therefore be
    // to an element of incidents() itself; a copy would give a meaningless difference of pointers.
    add(node, "id", double(&incident - incidents().data() + 1));
    add(node, "type", incident.roadworks ? TYPE_CONSTRUCTION : TYPE_INCIDENT);
    add(node, "severity", incident.severity);
    addCoordinates(node, incident.place.point);
    // The times are reckoned from the moment of the request, so the incident is always halfway
    // through: roadworks began 48 hours ago and end in 48 hours, other incidents one hour each
    // way.
    add(node, "startTime", now.addSecs(-hours * SECONDS_PER_HOUR).toString(Qt::ISODate));
    add(node, "endTime", now.addSecs(hours * SECONDS_PER_HOUR).toString(Qt::ISODate));
    add(node, "shortDesc", incident.summary);
    add(node, "fullDesc", incident.description);
    add(node, "iconURL", request.addressOf(icon));
}

Response incidentsInBox(const Request& request)
{
    const pugi::xml_document document = readDocument(request);
    const pugi::xml_node box = document.first_child().child("boundingBox");
    const QRectF bounds(readPoint(box.child("ul")), readPoint(box.child("lr")));
    QStringList filters;
    for (const pugi::xml_node filter : document.first_child().child("filters").children("filter")) {
        filters << filter.child_value();
    }

    const Answer answer;
    pugi::xml_node list = answer.root().append_child("Incidents");
    for (const Incident& incident : incidents()) {
        // An incident needs both its point in the box and its kind among the filters, so a request
        // without filters gets an empty list.
        if (bounds.contains(incident.place.point) &&
            filters.contains(incident.roadworks ? "construction" : "incidents")) {
            addIncident(list.append_child("Incident"), incident, request);
        }
    }
    return answer.toResponse();
}

/// Draws the stretches of a road that have the given flow.
void paintFlow(Canvas& canvas, const Road& road, Flow flow, const QPen& pen)
{
    const QPolygonF& line = road.line.points;
    qsizetype start = 0;
    for (qsizetype end = 0; end < line.size(); ++end) {
        // Here end is both a point and the segment that starts there. The last point has no
        // segment, so it is tested first and flowOn() is not asked about it. With five points and
        // the flow on segments 0, 1 and 3, the strokes are points 0 to 2 and 3 to 4.
        if (end + 1 == line.size() || flowOn(road, end) != flow) {
            if (end > start) {
                canvas.stroke(Outline(line.sliced(start, end - start + 1)), pen);
            }
            start = end + 1;
        }
    }
}

Response flowPicture(const Request& request)
{
    constexpr std::pair<Flow, QRgb> COLOURS[] = {
        {Flow::Free, 0x00A040}, {Flow::Slow, 0xFF7A00}, {Flow::Jammed, 0xD00000}};
    constexpr double LEAST_WIDTH = 2.5;

    // A scale of 283464 divided by 2834.64 pixels to the metre makes 100 metres a pixel. The lower
    // bound also keeps the divisor below from being zero.
    const double metresPerPixel =
        readNumber(request.parameter("mapScale"), LEAST_SCALE, GREATEST_SCALE) / SCREEN_PIXELS_PER_METRE;
    const Position centre{readNumber(request.parameter("mapLat"), -90, 90),
                          readNumber(request.parameter("mapLng"), -180, 180)};
    // At zoom 0 one tile spans the equator, and each further zoom halves the metres to a pixel,
    // hence the logarithm. The zoom may be a fraction here, unlike that of a tile.
    Canvas canvas(toPlane(centre), std::log2(EQUATOR_METRES / TILE_SIZE / metresPerPixel),
                  readSize(request.parameter("mapWidth"), request.parameter("mapHeight")));

    // The flows are the outer loop so that worse traffic is painted over better wherever roads
    // cross.
    for (const auto& [flow, colour] : COLOURS) {
        for (const Road& road : world().roads) {
            const double width = roadWidth(road.kind, canvas.zoom());
            if (road.kind >= RoadClass::Arterial && width > 0 && canvas.shows(road.line)) {
                const double least = road.kind == RoadClass::Highway ? 2 * LEAST_WIDTH : LEAST_WIDTH;
                // Normally 0.8 of the road's width, but raised towards the least width on thin
                // roads, up to 1.6 times their own. For an arterial, widths of 1, 2 and 4 give
                // 1.6, 2.5 and 3.2.
                paintFlow(canvas, road, flow,
                          roundPen(colour, std::max(width * 0.8, std::min(least, 1.6 * width))));
            }
        }
    }
    // Holes in the shape of the tiles' labels keep those readable.
    canvas.painter().setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // The roads must be painted by now: in this mode the labels erase what is already on the
    // canvas and add no colour.
    paintLabels(canvas, Backdrop::Light);
    return pngResponse(canvas.finish());
}

} // namespace

Response serveTraffic(const Request& request, const QString& operation)
{
    if (operation == "markets") {
        return markets();
    }
    if (operation == "incidents") {
        return incidentsInBox(request);
    }
    if (operation == "flow") {
        return flowPicture(request);
    }
    throw Refusal::noSuchOperation();
}

} // namespace kestrin::demo
