#include "Measure.h"
#include "OffscreenMap.h"
#include "maplib/services/directions/Directions.h"
#include "maplib/services/directions/Ribbon.h"
#include "maplib/services/directions/RouteRibbon.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "runtime/Error.h"
#include "support/RouteDocument.h"

#include <pugixml.hpp>

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr int SHAPE_POINTS = 20'000;

/// A road that winds north-east, in the six decimals of the service.
std::vector<LatLng> windingRoad()
{
    std::vector<LatLng> points;
    for (int i = 0; i < SHAPE_POINTS; ++i) {
        points.emplace_back(40 + i * 0.000013, -100.1 + i * 0.000017 + (i % 7) * 0.000001);
    }
    return points;
}

Figures routeAnswer()
{
    OffscreenMap view(PHONE_SCREEN, {.platformHost = "maps.test", .key = "key", .mobile = true}, 12,
                      LatLng(40.1, -99.95));
    const auto& map = view.map;

    const std::vector<LatLng> road = windingRoad();
    const QByteArray body = RouteDocument{.shape = road, .locations = {{road.front()}, {road.back()}}}.body();
    // Painting is left out: another route holds the collection's name on the map, so this client reads its
    // answers and builds their route in full, but cannot attach it and so never draws it.
    map->addShapeCollection(std::make_shared<ShapeCollection>(RouteRibbon::COLLECTION_NAME));
    const auto client = std::make_shared<Directions>(*map, RouteStops{"here", "there"});

    const double measured = timeOf(
        [&] {
            view.http.clear();
            client->route();
        },
        [&] { view.http.last("/route?").respond(body); });
    const auto lines = client->ribbon() ? client->ribbon()->getRibbonShapes()->getAll<Ribbon>()
                                        : std::vector<std::shared_ptr<Ribbon>>();
    if (lines.size() != 1 || lines.front()->shapePoints().points() != road || lines.front()->hasDrawn()) {
        throw Error("The answer did not give the route line its points, or painted it");
    }

    return {measured, timeOf([&] {
                pugi::xml_document document;
                if (!document.load_buffer(body.constData(), size_t(body.size()))) {
                    throw Error("pugixml did not read the answer");
                }
            })};
}

const Measure ROUTE_ANSWER("route_answer", 3, routeAnswer);

} // namespace
} // namespace kestrin::bench
