#pragma once

#include "demo/world/Geometry.h"
#include "demo/world/Position.h"

#include <QString>

#include <vector>

namespace kestrin::demo {

struct Town {
    QString name;
    QString county;
    QString state;
    QString postalCode;
    Position position; ///< Where its two main streets cross.
    int reach = 0;     ///< Blocks from there to its edge.
    double rotation = 0;
    int firstZoom = 0; ///< The lowest zoom that shows its name.
};

/// From the least to the most important.
enum class RoadClass { Footpath, Street, Arterial, Highway };

/// An unbroken stretch of a street. Roads meet where they share a point, and nowhere else.
struct Road {
    static constexpr int NUMBERS_PER_SEGMENT = 100;

    QString name;
    RoadClass kind = RoadClass::Street;
    Outline line;
    const Town* town = nullptr; ///< None for a highway.
    int firstNumber = NUMBERS_PER_SEGMENT;
};

enum class Cover { Park, Wood, Campus, Water, Track, Pitch, Building };

/// A piece of ground; most have no name.
struct Area {
    Cover cover = Cover::Park;
    Outline ring;
    QString name;
};

/// The ground between four streets, with its corners clockwise from the north-west.
struct Block {
    enum class Use { Homes, Shops, Works };

    Use use = Use::Homes;
    Outline ring;
    int seed = 0;
};

/// The fictional part of the demo's world. Tiles, search, routes and traffic all read these same roads.
struct World {
    std::vector<Town> towns; ///< The school's town comes first.
    std::vector<Road> roads;
    std::vector<Area> areas; ///< In painting order.
    std::vector<Block> blocks;
};

/// Built at the first call and never changed, so every thread may use it.
const World& world();

/// A point on a road, between the road's points `segment` and `segment + 1`.
struct RoadPoint {
    const Road* road = nullptr;
    qsizetype segment = 0;
    QPointF point;
};

/// The nearest point of any road whose class is at least the given one.
RoadPoint nearestRoad(QPointF point, RoadClass leastClass);

const Town& nearestTown(QPointF point);

} // namespace kestrin::demo
