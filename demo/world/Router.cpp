/*
 * Finds routes over the world's roads. findLeg() moves both stops to their nearest roads and hands
 * them to a PathSearch, which runs once over the graph shared by all searches and writes to its
 * own arrivals and queue. The search weighs roads by costPerMetre() and adds a charge for turns,
 * while the steps of the finished leg carry real metres and seconds. Both the graph and the steps
 * point into world().roads, so those roads must stay where they are.
 */
#include "demo/world/Router.h"

#include "demo/world/Projection.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numeric>
#include <queue>

namespace kestrin::demo {
namespace {

constexpr double MAX_METRES_TO_ROAD = 30'000;
constexpr double WALKING_METRES_PER_SECOND = 1.35;
constexpr double DRIVING_METRES_PER_SECOND[] = {0, 8, 14, 28}; ///< By RoadClass.
constexpr double NO_WAY = std::numeric_limits<double>::infinity();

/// What a turn costs, as metres of the road turned into. Without it a route zigzags through a grid.
constexpr double TURN_METRES = 25;

/// How much further a walker would go to keep off a highway.
constexpr double HIGHWAY_DETOUR = 5;

/// The roads as nodes and links.
class StreetGraph {
public:
    struct Link {
        size_t to;
        const Road* road;
        double metres;
    };

    struct Node {
        QPointF point;
        std::vector<Link> links;
    };

    StreetGraph()
    {
        for (const Road& road : world().roads) {
            const QPolygonF& line = road.line.points;
            for (qsizetype i = 0; i + 1 < line.size(); ++i) {
                // Roads are joined where their points have exactly equal coordinates. Two lines
                // that cross between their points stay unconnected, so a crossing needs a point in
                // both.
                const size_t from = addNode(line[i]);
                const size_t to = addNode(line[i + 1]);
                const double metres = metresBetween(line[i], line[i + 1]);
                _nodes[from].links.push_back({to, &road, metres});
                // The link back lets a road be used in both directions.
                _nodes[to].links.push_back({from, &road, metres});
            }
        }
    }

    const std::vector<Node>& nodes() const { return _nodes; }

    /// The nodes at the two ends of the segment that a point lies on.
    std::array<size_t, 2> endsOf(const RoadPoint& place) const
    {
        const QPointF from = place.road->line.points[place.segment];
        const QPointF to = place.road->line.points[place.segment + 1];
        // at() throws for a point that no road has, so the place must lie on one of the world's
        // roads.
        return {_indexes.at({from.x(), from.y()}), _indexes.at({to.x(), to.y()})};
    }

private:
    size_t addNode(QPointF point)
    {
        const auto [entry, isNew] = _indexes.try_emplace({point.x(), point.y()}, _nodes.size());
        if (isNew) {
            _nodes.push_back({point});
        }
        return entry->second;
    }

    std::vector<Node> _nodes;
    std::map<std::pair<double, double>, size_t> _indexes;
};

const StreetGraph& graph()
{
    // Built from the whole world at the first call and then kept, so roads added later would not
    // be found.
    static const StreetGraph instance;
    return instance;
}

double speedOn(const Road& road, RouteType type)
{
    return type == RouteType::Pedestrian ? WALKING_METRES_PER_SECOND
                                         : DRIVING_METRES_PER_SECOND[int(road.kind)];
}

double costPerMetre(const Road& road, RouteType type)
{
    if (type == RouteType::Pedestrian) {
        return road.kind == RoadClass::Highway ? HIGHWAY_DETOUR : 1;
    }
    // This comes before the division by speed below, so a footpath's speed is not used as a
    // divisor.
    if (road.kind == RoadClass::Footpath) {
        return NO_WAY;
    }
    // Seconds per metre for the fastest route, and plain metres for the shortest. An arterial at
    // 14 metres per second thus costs about 0.071 per metre, and a street at 8 costs 0.125.
    return type == RouteType::Fastest ? 1 / speedOn(road, type) : 1;
}

/// Dijkstra's search from a point on one road to a point on another.
class PathSearch {
public:
    PathSearch(const RoadPoint& start, const RoadPoint& goal, RouteType type)
        : _start(start), _goal(goal), _type(type), _arrivals(_goalNode + 1)
    {
    }

    std::optional<Leg> run()
    {
        const std::array<size_t, 2> goalEnds = graph().endsOf(_goal);
        for (const size_t end : graph().endsOf(_start)) {
            follow(_startNode, {end, _start.road, metresBetween(_start.point, pointOf(end))});
        }
        // When both places are on the same segment, the way between them need not pass either of
        // its ends.
        if (graph().endsOf(_start) == goalEnds) {
            follow(_startNode, {_goalNode, _start.road, metresBetween(_start.point, _goal.point)});
        }
        // Costs are not negative, so once the goal is on top of the queue no cheaper way to it can
        // turn up. An empty queue means that the goal cannot be reached.
        while (!_queue.empty() && _queue.top().second != _goalNode) {
            const auto [cost, node] = _queue.top();
            _queue.pop();
            // The queue cannot lower the cost of an entry, so follow() adds a second one for a
            // node with a cheaper way. The dearer one is passed over here.
            if (cost > _arrivals[node].cost) {
                continue;
            }
            for (const StreetGraph::Link& link : graph().nodes()[node].links) {
                follow(node, link);
            }
            // The graph has no links to the goal, so the last piece is added from the ends of its
            // segment.
            if (node == goalEnds[0] || node == goalEnds[1]) {
                follow(node, {_goalNode, _goal.road, metresBetween(pointOf(node), _goal.point)});
            }
        }
        return _queue.empty() ? std::nullopt : std::optional(traceBack());
    }

private:
    /// The cheapest known way into a node.
    struct Arrival {
        double cost = NO_WAY;
        size_t from = 0;
        const Road* road = nullptr;
    };

    using Entry = std::pair<double, size_t>;

    QPointF pointOf(size_t node) const
    {
        return node == _startNode  ? _start.point
               : node == _goalNode ? _goal.point
                                   : graph().nodes()[node].point;
    }

    void follow(size_t from, const StreetGraph::Link& link)
    {
        // The start has no entry of its own. It counts as reached at no cost and on the link's
        // road, so setting off is not charged as a turn.
        const Arrival before = from == _startNode ? Arrival{0, _startNode, link.road} : _arrivals[from];
        // The charge is scaled like the road's own metres: turning into a street costs 25 metres
        // on the shortest route and 25 / 8, about 3.1 seconds, on the fastest.
        const double metres = link.metres + (before.road == link.road ? 0 : TURN_METRES);
        const double cost = before.cost + metres * costPerMetre(*link.road, _type);
        // A road with the cost NO_WAY is not taken, because infinity is not less than infinity.
        // Over 0 metres the cost is NaN, which fails the comparison too.
        if (cost < _arrivals[link.to].cost) {
            _arrivals[link.to] = {cost, from, link.road};
            _queue.emplace(cost, link.to);
        }
    }

    Leg traceBack() const
    {
        constexpr double LEAST_STEP_METRES = 0.5;
        Leg leg;
        for (size_t node = _goalNode; node != _startNode; node = _arrivals[node].from) {
            const Arrival& arrival = _arrivals[node];
            const double metres = metresBetween(pointOf(arrival.from), pointOf(node));
            // Tiny steps arise where a place lies almost on a node, and are left out. The piece at
            // the start is kept if there is no other, so that a leg has at least one step, even
            // between equal stops.
            if (metres >= LEAST_STEP_METRES || (leg.steps.empty() && arrival.from == _startNode)) {
                // Measured anew, because an arrival's cost includes turns and a walker's detour
                // factor, which must not show up in the leg's length or time.
                leg.steps.push_back({arrival.road, pointOf(arrival.from), pointOf(node), metres,
                                     metres / speedOn(*arrival.road, _type)});
            }
        }
        std::ranges::reverse(leg.steps);
        return leg;
    }

    // The two ends are no nodes of the graph, so they are numbered after those.
    const size_t _startNode = graph().nodes().size();
    // These two are declared before _arrivals, whose size is taken from _goalNode in the
    // constructor. Members are initialised in the order of declaration, so they must stay above
    // it.
    const size_t _goalNode = _startNode + 1;

    RoadPoint _start;
    RoadPoint _goal;
    RouteType _type;
    std::vector<Arrival> _arrivals;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> _queue;
};

} // namespace

double Leg::metres() const
{
    return std::transform_reduce(steps.begin(), steps.end(), 0.0, std::plus(), std::mem_fn(&Step::metres));
}

double Leg::seconds() const
{
    return std::transform_reduce(steps.begin(), steps.end(), 0.0, std::plus(), std::mem_fn(&Step::seconds));
}

QPolygonF Leg::line() const
{
    // Relies on the leg having a step. A leg of n steps gives n + 1 points, and gaps from steps
    // left out are bridged by the line.
    QPolygonF points{steps.front().from};
    for (const Step& step : steps) {
        points << step.to;
    }
    return points;
}

std::optional<Leg> findLeg(QPointF from, QPointF to, RouteType type)
{
    // A driver must not start or end on a footpath, as the search would refuse to leave or enter
    // it.
    const RoadClass leastClass = type == RouteType::Pedestrian ? RoadClass::Footpath : RoadClass::Street;
    const RoadPoint start = nearestRoad(from, leastClass);
    const RoadPoint goal = nearestRoad(to, leastClass);
    if (std::max(metresBetween(from, start.point), metresBetween(to, goal.point)) > MAX_METRES_TO_ROAD) {
        return std::nullopt;
    }
    return PathSearch(start, goal, type).run();
}

} // namespace kestrin::demo
