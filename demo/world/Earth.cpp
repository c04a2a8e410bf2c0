/*
 * Loads the outlines and names of the real world from two built-in files and keeps them for the
 * life of the program. Each row's first field is its kind, by which rows are grouped before they
 * are placed in Earth. The seas' names are written in the code instead.
 */
#include "demo/world/Earth.h"

#include "demo/world/DataFile.h"
#include "demo/world/Projection.h"

#include <map>

namespace kestrin::demo {
namespace {

Outline readOutline(const QStringList& fields)
{
    constexpr double STEPS_PER_DEGREE = 100;
    QPolygonF points;
    Position position;
    // Field 0 is the kind. The rest are pairs of steps from the point before, longitude first: 50
    // and -25 move 0.5 degrees east and 0.25 south.
    for (qsizetype i = 1; i + 1 < fields.size(); i += 2) {
        position.lng += fields[i].toInt() / STEPS_PER_DEGREE;
        position.lat += fields[i + 1].toInt() / STEPS_PER_DEGREE;
        points << toPlane(position);
    }
    return Outline(points);
}

Earth readEarth()
{
    std::map<QString, std::vector<Outline>> outlines;
    for (const QStringList& fields : readDataFile("outlines.txt", ' ')) {
        outlines[fields[0]].push_back(readOutline(fields));
    }
    std::map<QString, std::vector<RegionName>> names;
    for (const QStringList& fields : readDataFile("names.txt", '|')) {
        names[fields[0]].push_back({fields[1], parsePoint(fields[2]).value(), fields[3].toInt()});
    }
    // A kind that no row mentions gives an empty list here, not an error.
    return {.shores = outlines["shore"],
            .borders = outlines["border"],
            .stateLines = outlines["state"],
            .rivers = outlines["river"],
            .countries = names["country"],
            .states = names["state"],
            .seas = {{"Pacific Ocean", toPlane({22, -136}), 2},
                     {"Atlantic Ocean", toPlane({31, -52}), 2},
                     {"Indian Ocean", toPlane({-22, 80}), 2},
                     {"Arctic Ocean", toPlane({79, -150}), 2},
                     {"Hudson Bay", toPlane({59.5, -86}), 4},
                     {"Caribbean Sea", toPlane({15, -75}), 4},
                     {"Mediterranean Sea", toPlane({34.5, 19}), 4}}};
}

} // namespace

const Earth& earth()
{
    static const Earth instance = readEarth();
    return instance;
}

} // namespace kestrin::demo
