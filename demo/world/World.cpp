/*
 * Builds the one world at its first use and answers which road or town is nearest to a point. The
 * towns are listed first, each is laid out, highways are strung between their edges, and roads
 * that no highway leads to are dropped. From then on the vectors stay as they are, because
 * RoadPoint keeps pointers into them. Both searches scan the finished world from the start.
 */
#include "demo/world/World.h"

#include "demo/world/Projection.h"
#include "demo/world/TownPlan.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <set>

namespace kestrin::demo {
namespace {

// North is negative because y grows downwards. The same four vectors serve as sides of a town's
// grid and as directions on the plane.
constexpr QPoint NORTH(0, -1);
constexpr QPoint EAST(1, 0);
constexpr QPoint SOUTH(0, 1);
constexpr QPoint WEST(-1, 0);

std::vector<Town> makeTowns()
{
    // The home town must stay first, since makeWorld knows it by that place. The last three
    // numbers are reach, rotation and first zoom.
    return {{"Kestrin", "Averly County", "KS", "67590", homeTownPosition(), 22, 0, 2},
            {"Fort Halden", "Halden County", "CO", "81690", {39.3, -108.2}, 13, 8, 3},
            {"Marlow", "Quill County", "IN", "47490", {39.4, -86.9}, 13, -12, 3},
            {"Bellhaven", "Sabin County", "TX", "76690", {31.5, -97.9}, 13, 20, 3},
            {"Northgate", "Corvin County", "MN", "56490", {46.2, -95.1}, 9, -5, 3},
            {"Redmesa", "Ocotil County", "AZ", "86390", {34.2, -111.6}, 9, 15, 3},
            {"Ashgrove", "Linden County", "GA", "31090", {33.2, -84.4}, 9, -18, 3},
            {"Silverlode", "Garnet County", "OR", "97790", {43.9, -118.4}, 9, 10, 3},
            {"Alder Falls", "Averly County", "KS", "67591", {38.215, -98.21}, 10, -14, 7},
            {"Wrenfield", "Harrow County", "KS", "67592", {37.97, -98.49}, 8, 10, 7},
            {"Tamarack", "Harrow County", "KS", "67593", {38.2, -98.68}, 7, 18, 7}};
}

/// A highway leaves one town by the end of a main street, and enters the next by one.
struct HighwayPlan {
    int number;
    const char* from;
    QPoint exit;
    const char* to;
    QPoint entrance;
};

// The names must match those in makeTowns, because the lookup in makeHighway relies on finding
// them.
constexpr HighwayPlan HIGHWAYS[] = {
    {42, "Kestrin", EAST, "Alder Falls", WEST},     {42, "Alder Falls", EAST, "Marlow", WEST},
    {42, "Kestrin", WEST, "Tamarack", EAST},        {42, "Tamarack", WEST, "Fort Halden", EAST},
    {42, "Fort Halden", NORTH, "Silverlode", EAST}, {17, "Kestrin", NORTH, "Northgate", SOUTH},
    {17, "Kestrin", SOUTH, "Wrenfield", NORTH},     {17, "Wrenfield", SOUTH, "Bellhaven", NORTH},
    {9, "Tamarack", SOUTH, "Wrenfield", WEST},      {11, "Wrenfield", EAST, "Alder Falls", SOUTH},
    {23, "Fort Halden", SOUTH, "Redmesa", NORTH},   {58, "Redmesa", EAST, "Bellhaven", WEST},
    {58, "Bellhaven", EAST, "Ashgrove", WEST},      {31, "Ashgrove", NORTH, "Marlow", SOUTH}};

/// A winding line between two points, which it leaves along the given directions.
QPolygonF windingLine(QPointF from, QPointF exit, QPointF to, QPointF entrance)
{
    using std::numbers::pi;
    const double span = length(to - from);
    const double lead = span / 4;
    // A line gets one point more than it has steps: 361 or 81.
    const int steps = span > 100'000 ? 360 : 80;
    QPolygonF line{from};
    for (int step = 1; step < steps; ++step) {
        // The steps are shortest near the towns, where the map is looked at closely.
        const double t = (1 - std::cos(pi * step / steps)) / 2;
        // This is a cubic Bézier curve, found by repeated mixing. Its inner control points lie a
        // quarter of the span out from each town, which makes the line leave both along their main
        // streets.
        const QPointF middle = mix(from + exit * lead, to + entrance * lead, t);
        const QPointF curve = mix(mix(mix(from, from + exit * lead, t), middle, t),
                                  mix(middle, mix(to + entrance * lead, to, t), t), t);
        // The span shifts the phase, so that highways of different lengths do not wind alike.
        const double sway = 0.016 * std::sin(13 * t + span) + 0.005 * std::sin(steps * t / 7);
        // The last sine is zero at both ends and fades the sway out towards the towns.
        line << curve + rightOf(to - from) * span * sway * std::sin(pi * t);
    }
    return line << to;
}

Road makeHighway(const HighwayPlan& plan, const std::vector<Town>& towns)
{
    const auto gate = [&](const char* name, QPoint side) {
        const Town& town = *std::ranges::find(towns, name, &Town::name);
        return gridPoint(town, side * town.reach);
    };
    const QPolygonF line =
        windingLine(gate(plan.from, plan.exit), plan.exit, gate(plan.to, plan.entrance), plan.entrance);
    return {QString("Highway %1").arg(plan.number), RoadClass::Highway, Outline(line)};
}

/// Leaves out the streets that parks, the river and the town's ragged edge have cut off from the highways.
std::vector<Road> connectedRoads(std::vector<Road> waiting)
{
    // Reach spreads from the highways, which are always kept, through shared points. The points
    // are compared as exact doubles, so roads that meet must hold identical coordinates.
    std::vector<Road> connected;
    std::set<std::pair<double, double>> reached;
    const auto isReached = [&](QPointF point) { return reached.contains({point.x(), point.y()}); };
    const auto connect = [&](const Road& road) {
        if (road.kind != RoadClass::Highway && std::ranges::none_of(road.line.points, isReached)) {
            return false;
        }
        // A footpath may hang on a reached road but passes nothing on: a street that only a
        // footpath leads to is left out.
        if (road.kind != RoadClass::Footpath) {
            for (const QPointF point : road.line.points) {
                reached.emplace(point.x(), point.y());
            }
        }
        connected.push_back(road);
        return true;
    };
    // One pass is not enough, as a road can come before the one that links it. If A touches only
    // B, and B a highway, the order A, B, highway takes three passes to keep all, and a fourth
    // finds nothing.
    while (std::erase_if(waiting, connect) > 0) {
    }
    return connected;
}

World makeWorld()
{
    World result{.towns = makeTowns()};
    for (const Town& town : result.towns) {
        // Layout starts only when the list of towns is complete, since roads point to their towns
        // and a growing vector would move them.
        layOutTown(town, &town == &result.towns.front(), result);
    }
    for (const HighwayPlan& plan : HIGHWAYS) {
        result.roads.push_back(makeHighway(plan, result.towns));
    }
    result.roads = connectedRoads(std::move(result.roads));
    return result;
}

} // namespace

const World& world()
{
    // Nothing that makeWorld calls may call world() itself, because the static is still being
    // initialised then.
    static const World instance = makeWorld();
    return instance;
}

RoadPoint nearestRoad(QPointF point, RoadClass leastClass)
{
    RoadPoint nearest;
    // The float limit is huge yet leaves room in a double, so adding it to the point cannot
    // overflow.
    double least = std::numeric_limits<float>::max();
    for (const Road& road : world().roads) {
        // The search box shrinks with each better find, and roads whose bounds lie outside it are
        // skipped unmeasured.
        const QPointF reach(least, least);
        if (road.kind < leastClass || !touches(road.line.bounds, QRectF(point - reach, point + reach))) {
            continue;
        }
        const QPolygonF& line = road.line.points;
        for (qsizetype segment = 0; segment + 1 < line.size(); ++segment) {
            const QPointF candidate = nearestOnSegment(point, line[segment], line[segment + 1]);
            // On a tie the earlier road wins. If no road qualifies, the result keeps its null
            // road.
            if (const double distance = length(candidate - point); distance < least) {
                least = distance;
                nearest = {&road, segment, candidate};
            }
        }
    }
    return nearest;
}

const Town& nearestTown(QPointF point)
{
    return *std::ranges::min_element(
        world().towns, {}, [&](const Town& town) { return length(toPlane(town.position) - point); });
}

} // namespace kestrin::demo
