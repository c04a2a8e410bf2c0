/*
 * Pins a fixed table of reports to the towns' roads and derives from them how traffic moves on a
 * segment. The list is built from world() at its first use, and flowOn reads it. The flow is not
 * stored but worked out at each call.
 */
#include "demo/world/Traffic.h"

#include "demo/world/TownPlan.h"

#include <algorithm>

namespace kestrin::demo {
namespace {

/// An incident near a cell of a town's grid. Smaller towns have those that fall within them.
struct Report {
    QPointF cell;
    bool roadworks;
    int severity;
    const char* summary;
    const char* advice;
};

constexpr Report REPORTS[] = {
    {{3.5, 0}, false, 4, "Accident", "Two lanes are blocked; police are on the scene."},
    {{-6, -3.5}, true, 2, "Resurfacing", "One lane is closed until Friday."},
    {{0, 9}, true, 3, "Bridge repairs", "Traffic alternates on a single lane."},
    {{-9.5, 6}, false, 1, "Broken-down vehicle", "A van is stopped at the kerb."},
    {{12, -3.5}, false, 3, "Traffic lights out", "Treat the crossing as an all-way stop."},
    {{0, -14.5}, true, 1, "Water main work", "The lanes are narrowed."},
    {{-15.5, -15.5}, false, 4, "Overturned truck", "Hay bales are being cleared from the road."},
    {{15.5, 15.5}, true, 2, "Barrier repairs", "The shoulder is closed."}};

std::vector<Incident> makeIncidents()
{
    std::vector<Incident> made;
    for (const Town& town : world().towns) {
        for (const Report& report : REPORTS) {
            // The cell (0, 9) lies 9 blocks out, so a town with a reach of 9 keeps it and one with
            // a reach of 8 skips it.
            if (length(report.cell) > town.reach) {
                continue;
            }
            const RoadPoint place = nearestRoad(gridPoint(town, report.cell), RoadClass::Arterial);
            const QString summary = QString("%1 on %2").arg(report.summary, place.road->name);
            made.push_back(
                {report.roadworks, report.severity, summary, summary + ". " + report.advice, place});
        }
    }
    return made;
}

} // namespace

const std::vector<Incident>& incidents()
{
    static const std::vector<Incident> list = makeIncidents();
    return list;
}

Flow flowOn(const Road& road, qsizetype segment)
{
    // Segments 0 to 3 share one draw and 4 to 7 the next, so that slow traffic comes in stretches.
    constexpr int SEGMENTS_PER_QUEUE = 4;
    constexpr double SHARE_OF_QUEUES = 0.13;
    // The seed is the road's index, so the road must be an element of world().roads, not a copy.
    const int seed = int(&road - world().roads.data());
    Flow flow = chance(seed, int(segment / SEGMENTS_PER_QUEUE)) < SHARE_OF_QUEUES ? Flow::Slow : Flow::Free;
    for (const Incident& incident : incidents()) {
        const qsizetype away = std::abs(segment - incident.place.segment);
        if (incident.place.road == &road && away <= incident.severity + 1) {
            // Severity 4 jams up to 2 segments away and slows those 3 to 5 away; severity 1 only
            // slows, up to 2 away. The maximum relies on the order of Flow's values.
            flow = std::max(flow, away < incident.severity - 1 ? Flow::Jammed : Flow::Slow);
        }
    }
    return flow;
}

} // namespace kestrin::demo
