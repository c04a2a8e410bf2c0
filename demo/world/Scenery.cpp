/*
 * Derives buildings, fields, woods and ponds from chance() and fixed seeds, so nothing is stored
 * and the same place looks the same in different pictures. buildingsOf() works in shares of a
 * block and maps them to the block's bent corners. woodsAndPonds() takes its squares from
 * forEachFarmSquare(), whose grid is tied to the plane and not to the area asked for.
 */
#include "demo/world/Scenery.h"

#include "demo/world/Projection.h"

#include <QtMath>

namespace kestrin::demo {
namespace {

constexpr QRectF FARM_BELT(-2'000'000, -1'300'000, 4'000'000, 2'300'000);

/// How a block is divided: two rows of lots, each with a building. Sizes are shares of the lot and of the
/// block.
struct Lots {
    // Buildings take leastWidth plus up to 0.24 of a lot's width. The sum has to stay below 1, as
    // with 0.98 for shops, or neighbours could overlap.
    int perRow;
    double leastWidth;
    double leastDepth;
    double setback;
    double vacancy;
};

Lots lotsOf(Block::Use use)
{
    switch (use) {
    case Block::Use::Shops:
        return {4, 0.74, 0.23, 0.1, 0.08};
    case Block::Use::Works:
        return {2, 0.6, 0.22, 0.12, 0.2};
    case Block::Use::Homes:
        break;
    }
    return {6, 0.5, 0.1, 0.13, 0.06};
}

bool isInTown(QPointF point)
{
    constexpr double METRES_PER_BLOCK_OF_REACH = 230;
    const Town& town = nearestTown(point);
    // A block is at most 165 metres wide, so 230 per block and the 800 leave room for the bending
    // of the streets. A town with a reach of 12 keeps 3560 metres clear.
    return length(toPlane(town.position) - point) < town.reach * METRES_PER_BLOCK_OF_REACH + 800;
}

} // namespace

std::vector<QPolygonF> buildingsOf(const Block& block)
{
    constexpr double VERGE = 0.08;
    const QPolygonF& corners = block.ring.points;
    const auto at = [&](double u, double v) {
        // u runs from west to east and v from north to south on the town's grid. The ring must
        // have one point per corner in the order of QPolygonF(QRectF), which borderOf() gives for
        // a single block.
        return mix(mix(corners[0], corners[1], u), mix(corners[3], corners[2], u), v);
    };
    const Lots lots = lotsOf(block.use);
    const double lotWidth = (1 - 2 * VERGE) / lots.perRow;

    std::vector<QPolygonF> buildings;
    for (int lot = 0; lot < 2 * lots.perRow; ++lot) {
        // Each question about a lot has its own salt, so leaving out one building does not change
        // the others.
        if (chance(block.seed, lot, 0) < lots.vacancy) {
            continue;
        }
        const double width = lotWidth * (lots.leastWidth + 0.24 * chance(block.seed, lot, 1));
        const double depth = lots.leastDepth * (1 + 0.6 * chance(block.seed, lot, 2));
        const double front = lots.setback * (1 + 0.3 * chance(block.seed, lot, 3));
        const double left = VERGE + lotWidth * (lot % lots.perRow + 0.5) - width / 2;
        // The second row mirrors the first, with its setback measured from the block's far side.
        const double top = lot < lots.perRow ? front : 1 - front - depth;
        buildings.push_back(QPolygonF(
            {at(left, top), at(left + width, top), at(left + width, top + depth), at(left, top + depth)}));
    }
    return buildings;
}

void forEachFarmSquare(const QRectF& area, double side,
                       const std::function<void(QPoint, const QRectF&)>& visit)
{
    const QRectF farmed = area & FARM_BELT;
    // An area outside the belt leaves an empty rectangle at 0, and so no squares. For a side of
    // 805, the span from 1000 to 2000 covers columns 1 and 2, which are passed whole even where
    // they stick out of the area.
    for (int row = qFloor(farmed.top() / side); row < qCeil(farmed.bottom() / side); ++row) {
        for (int column = qFloor(farmed.left() / side); column < qCeil(farmed.right() / side); ++column) {
            visit({column, row}, {column * side, row * side, side, side});
        }
    }
}

std::vector<Area> woodsAndPonds(const QRectF& area)
{
    constexpr double SPACING = 3600;
    std::vector<Area> areas;
    forEachFarmSquare(area, SPACING, [&](QPoint index, const QRectF& square) {
        const auto roll = [&](int salt) { return chance(index.x(), index.y(), salt); };
        // Woods come in swathes, with open country between them.
        const double density = 0.22 + 0.2 * std::sin(index.x() * 0.31 + 2 * std::sin(index.y() * 0.23));
        // Density swings between 0.02 and 0.42 but counts as at least 0.08, so scattered woods
        // remain in open country.
        if (roll(0) > std::max(density, 0.08) || isInTown(square.center())) {
            return;
        }
        // The same roll decides again: below 0.025 it is a pond, which passes the test above at
        // any density.
        const bool pond = roll(0) < 0.025;
        const QSizeF size = QSizeF(0.3 + 0.65 * roll(1), 0.3 + 0.65 * roll(2)) * SPACING * (pond ? 0.4 : 1);
        // The corner moves by what the size leaves free, which keeps the rectangle for the ring
        // inside its square.
        const QPointF corner(roll(3) * (SPACING - size.width()), roll(4) * (SPACING - size.height()));
        const QPolygonF ring = blob({square.topLeft() + corner, size}, 0.14, index.x() * 31 + index.y());
        areas.push_back({pond ? Cover::Water : Cover::Wood, Outline(ring)});
    });
    return areas;
}

} // namespace kestrin::demo
