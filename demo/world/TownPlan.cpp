/*
 * Lays out a town on a grid of unit blocks and bends the result onto the plane. layOutTown() gives
 * a TownPlanner the landmarks, and layOut() appends areas, blocks and roads to the world.
 * isBlock() decides where the town is built up, and the side streets follow from it. Points pass
 * through gridPoint(), which gives equal results for equal cells; that is why roads that share a
 * crossing also share a point on the plane, as the router needs. Roads keep a pointer to their
 * town, so it must outlive them and stay in place.
 */
#include "demo/world/TownPlan.h"

#include "demo/world/Landmarks.h"
#include "demo/world/Projection.h"

#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrin::demo {
namespace {

constexpr QSizeF BLOCK_SIZE(165, 125);
constexpr int ARTERIAL_SPACING = 6;
constexpr int LEAST_REACH_FOR_BELTWAY = 12;

// Both lists have the main street in the middle.
constexpr const char* STREET_NAMES =
    "Aspen Birch Cedar Prairie Dogwood Elder Fir Ginkgo Hazel Summit Ivy Juniper Larch Laurel Linden College "
    "Magnolia Maple Oak Pine Market Main Station Poplar Quince Rowan Spruce Water Sycamore Reed Ferry Willow "
    "Yew Harvest Barley Clover Flax Millet Rye Meadow Sorrel Thistle Wheat";
constexpr const char* AVENUE_NAMES =
    "Avocet Bittern Bunting Sunset Crane Curlew Dove Dunlin Egret Frontier Falcon Finch Grouse Harrier Ibis "
    "Pioneer Jay Kinglet Lark Linnet Martin Central Merlin Oriole Osprey Pipit Plover Lakeview Quail Raven "
    "Robin Sparrow Starling Foundry Swift Tanager Teal Thrush Vireo Sunrise Warbler Waxwing Wren";

/// Lays out one town.
class TownPlanner {
public:
    TownPlanner(const Town& town, Landmarks landmarks, World& world)
        : _town(town), _landmarks(std::move(landmarks)), _world(world), _seed(town.postalCode.toInt())
    {
    }

    void layOut()
    {
        addGrounds();
        addBlocks();
        // The lines at the full reach are left out, since they would have no length within the
        // town's circle.
        for (int line = 1 - _town.reach; line < _town.reach; ++line) {
            addStreet(line, Qt::Horizontal);
            addStreet(line, Qt::Vertical);
        }
        if (_town.reach >= LEAST_REACH_FOR_BELTWAY) {
            addBeltway();
        }
    }

private:
    // The ring is closed before it is bent, so its last point equals its first exactly.
    Outline ringOnPlane(QPolygonF cells) const { return onPlane(cells << QPointF(cells.first())); }

    Outline onPlane(QPolygonF cells) const
    {
        for (QPointF& cell : cells) {
            cell = gridPoint(_town, cell);
        }
        return Outline(cells);
    }

    /// The border of a rectangle with a point at every crossing, so that it bends with the streets.
    static QPolygonF borderOf(const QRectF& rect)
    {
        const QPolygonF corners(rect);
        QPolygonF ring;
        for (qsizetype side = 0; side + 1 < corners.size(); ++side) {
            const QPointF along = corners[side + 1] - corners[side];
            // The end of a side is left to the next side as its start, so corners are not doubled.
            // A ground of 4 by 3 blocks gives 14 points and a single block gives 4.
            for (int step = 0; step < along.manhattanLength(); ++step) {
                ring << corners[side] + along / along.manhattanLength() * step;
            }
        }
        return ring;
    }

    void addGrounds()
    {
        for (const Ground& ground : _landmarks.grounds) {
            _world.areas.push_back({ground.cover, ringOnPlane(borderOf(ground.cells)), ground.name});
        }
        for (const Feature& feature : _landmarks.features) {
            _world.areas.push_back({feature.cover, ringOnPlane(feature.ring), feature.name});
        }
        for (const Way& way : _landmarks.ways) {
            _world.roads.push_back({way.name, way.kind, onPlane(way.line), &_town});
        }
    }

    bool isBlock(QPoint cell) const
    {
        const QPointF middle = cell + QPointF(0.5, 0.5);
        const double angle = std::atan2(middle.y(), middle.x());
        // The edge lies between 0.73 and 0.93 of the reach, depending on the direction, which
        // gives the town an uneven outline. With a reach of 20 that is 14.6 to 18.6 blocks.
        const double edge = 0.83 + 0.06 * std::sin(3 * angle + _seed) + 0.04 * std::sin(7 * angle);
        return length(middle) < edge * _town.reach && !_landmarks.covers(cell);
    }

    bool isDowntown(QPoint cell) const
    {
        // The radius is drawn per cell, from 0.13 to 0.23 of the reach, so the downtown has a
        // ragged border.
        return length(cell - QPointF(0.5, -0.5)) <
               _town.reach * (0.13 + 0.1 * chance(cell.x(), cell.y(), _seed));
    }

    Block::Use useOf(QPoint cell) const
    {
        const bool onMainStreet = cell.x() == 0 || cell.x() == -1 || cell.y() == 0 || cell.y() == -1;
        if (isDowntown(cell) || (onMainStreet && chance(cell.x(), cell.y(), _seed + 1) < 0.3)) {
            return Block::Use::Shops;
        }
        return QRect(9, 3, 9, 9).contains(cell) ? Block::Use::Works : Block::Use::Homes;
    }

    void addBlocks()
    {
        for (int row = -_town.reach; row < _town.reach; ++row) {
            for (int column = -_town.reach; column < _town.reach; ++column) {
                if (const QPoint cell(column, row); isBlock(cell)) {
                    // The count runs on from town to town, so a seed is not used twice.
                    // buildingsOf() depends on it: a change to the order of towns or blocks
                    // changes the buildings.
                    const int seed = int(_world.blocks.size());
                    _world.blocks.push_back(
                        {useOf(cell), ringOnPlane(borderOf(QRectF(cell, QSizeF(1, 1)))), seed});
                }
            }
        }
    }

    bool isArterial(int line) const
    {
        return line == 0 || (_town.reach >= LEAST_REACH_FOR_BELTWAY && line % ARTERIAL_SPACING == 0 &&
                             std::abs(line) < _town.reach - 2);
    }

    /// How far a line of the grid runs from the middle until it meets the town's edge.
    double halfLength(int line) const { return std::sqrt(_town.reach * _town.reach - line * line); }

    /// Whether a side street runs on from a crossing. Some are left out, which makes longer blocks.
    bool hasSegment(QPoint from, Qt::Orientation orientation) const
    {
        // The segment starts at the crossing and runs east or south, so the block before it is to
        // the north or west, and the block after it has the crossing's own coordinates.
        const bool horizontal = orientation == Qt::Horizontal;
        const bool before = isBlock(from - (horizontal ? QPoint(0, 1) : QPoint(1, 0)));
        const bool after = isBlock(from);
        const bool leftOut = !isDowntown(from) &&
                             chance(from.x(), from.y(), _seed + int(orientation)) < (horizontal ? 0.05 : 0.3);
        // With a block on one side alone, the street is the border of the town or of a ground, and
        // stays. Without blocks on either side there is no street.
        return before != after || (before && !leftOut);
    }

    void addStreet(int line, Qt::Orientation orientation)
    {
        const bool horizontal = orientation == Qt::Horizontal;
        const QStringList names = QString(horizontal ? STREET_NAMES : AVENUE_NAMES).split(' ');
        const QString name = names[names.size() / 2 + line] + (horizontal ? " Street" : " Avenue");
        const RoadClass kind = isArterial(line) ? RoadClass::Arterial : RoadClass::Street;
        const double end = halfLength(line);
        const auto cellAt = [&](int step) {
            // The last steps are pulled in to the town's circle. Those in between stay on whole
            // numbers, where the crossing streets have their points too.
            const double along = std::clamp<double>(step, -end, end);
            return horizontal ? QPointF(along, line) : QPointF(line, along);
        };

        const int last = int(std::ceil(end));
        QPolygonF stretch;
        for (int step = -last; step <= last; ++step) {
            stretch << cellAt(step);
            // Arterials run on without regard to blocks, so they cross grounds and the river and
            // reach the beltway.
            if (step < last && (isArterial(line) || hasSegment(cellAt(step).toPoint(), orientation))) {
                continue;
            }
            if (stretch.size() > 1) {
                // This is the stretch's first step plus the reach plus 1, so numbers depend on the
                // place in the grid and not on gaps. With a reach of 20, a stretch from step 3 to
                // 5 has 3 points and gets 5 - 3 + 20 + 2 = 24.
                const int firstBlock = step - int(stretch.size()) + _town.reach + 2;
                _world.roads.push_back(
                    {name, kind, onPlane(stretch), &_town, firstBlock * Road::NUMBERS_PER_SEGMENT});
            }
            stretch.clear();
        }
    }

    /// A ring around the town through the ends of its arterials.
    void addBeltway()
    {
        constexpr int CORNERS = 160;
        QPolygonF ring;
        for (int corner = 0; corner < CORNERS; ++corner) {
            const double angle = 2 * std::numbers::pi * (corner + 0.5) / CORNERS;
            ring << QPointF(std::cos(angle), std::sin(angle)) * _town.reach;
        }
        for (int line = -_town.reach; line <= _town.reach; ++line) {
            if (isArterial(line)) {
                // The same halfLength() ends the arterials in addStreet(), so the points are equal
                // and the router can change between an arterial and the beltway.
                const double end = halfLength(line);
                ring << QPointF(line, end) << QPointF(line, -end) << QPointF(end, line)
                     << QPointF(-end, line);
            }
        }
        // The points have the same distance from the middle, so sorting them by angle threads the
        // arterials' ends in between the corners and makes a single round.
        std::ranges::sort(ring, {}, [](QPointF cell) { return std::atan2(cell.y(), cell.x()); });
        _world.roads.push_back({_town.name + " Beltway", RoadClass::Highway, ringOnPlane(ring)});
    }

    const Town& _town;
    Landmarks _landmarks;
    World& _world;
    int _seed;
};

} // namespace

Position homeTownPosition()
{
    // Puts the town's middle 495 metres east and 375 metres south of the campus, so that
    // CAMPUS_CELL comes to lie at (0, 0) on the plane if the town is not rotated. It is within the
    // 5 blocks that gridPoint() leaves unbent.
    return toPosition({-CAMPUS_CELL.x() * BLOCK_SIZE.width(), -CAMPUS_CELL.y() * BLOCK_SIZE.height()});
}

QPointF gridPoint(const Town& town, QPointF cell)
{
    const double x = cell.x();
    const double y = cell.y();
    const double outwards = std::clamp((length(cell) - 5) / 10, 0.0, 1.0);
    // Eases in from 0 at 5 blocks to 1 at 15, without a kink at either end: at 10 blocks both
    // values are 0.5. The centre keeps its straight grid.
    const double bend = outwards * outwards * (3 - 2 * outwards);
    const QPointF straight(x * BLOCK_SIZE.width(), y * BLOCK_SIZE.height());
    const QPointF sway(150 * std::sin(y * 0.27 + town.rotation) + 50 * std::sin(y * 0.43 + x * 0.31),
                       130 * std::sin(x * 0.23 + 2 + town.rotation) + 40 * std::sin(x * 0.47 - y * 0.29));
    // QTransform takes the rotation in degrees. In the sines above, the same number serves as a
    // phase, which makes towns with different rotations bend differently.
    return toPlane(town.position) + QTransform().rotate(town.rotation).map(straight + bend * sway);
}

void layOutTown(const Town& town, bool isHome, World& world)
{
    TownPlanner(town, isHome ? homeTownLandmarks() : otherTownLandmarks(), world).layOut();
}

} // namespace kestrin::demo
