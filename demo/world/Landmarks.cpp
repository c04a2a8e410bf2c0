/*
 * Builds the lists of grounds, features and ways that set landmarks into a town's grid, in blocks
 * counted from the town's middle. The two functions at the end start with empty lists, to which
 * the helpers above them append. riverRow() ties the river together: meadow and water are drawn
 * around it, and covers() asks it which blocks the river takes. riverBand(), oval() and hall()
 * leave their rings open, and TownPlanner closes them when it bends them onto the plane.
 */
#include "demo/world/Landmarks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace kestrin::demo {
namespace {

using std::numbers::pi;

constexpr double RIVER_REACH = 230;
// In rows, from the river to the middle of a block. A block that is nearer than this reaches at
// most 1.75 rows from the river, which is within the meadow's half width of 1.8 in town.
constexpr double MEADOW_WIDTH = 1.25;

/// The river keeps between two arterials in town and swings wide outside.
double riverRow(double column)
{
    // Zero up to 24 columns from the middle, where the sines alone keep the river between rows
    // 7.55 and 10.45. Farther out the meanders grow until column 64, and the river drifts south by
    // 0.22 rows per column on both sides.
    const double beyond = std::max(std::abs(column) - 24, 0.0);
    const double meanders = std::min(beyond / 8, 5.0) * (std::sin(column * 0.19) + std::sin(column * 0.071));
    return 9 + 1.1 * std::sin(column * 0.33 + 1) + 0.35 * std::sin(column * 0.8) + meanders + beyond * 0.22;
}

/// A band along the river whose half width, a function of the column, is measured in rows.
QPolygonF riverBand(double reach, const std::function<double(double)>& halfWidth)
{
    constexpr int STEPS_PER_BLOCK = 4;
    const int steps = int(reach * STEPS_PER_BLOCK);
    QPolygonF ring;
    for (int step = -steps; step <= steps; ++step) {
        const double column = double(step) / STEPS_PER_BLOCK;
        // The southern bank is appended from west to east and the northern one prepended, so the
        // finished ring runs west along the north and back east along the south without crossing
        // itself.
        ring.append({column, riverRow(column) + halfWidth(column)});
        ring.prepend({column, riverRow(column) - halfWidth(column)});
    }
    return ring;
}

void addRiver(Landmarks& landmarks)
{
    // The meadow's half width is 1.8 rows up to 22.8 columns from the middle and then shrinks to 0
    // at column 30, where the band ends. A longer reach would make it negative and swap the banks.
    const auto meadow = [](double column) { return std::min(1.8, (30 - std::abs(column)) / 4); };
    const auto water = [](double column) {
        // The river starts as a point at its western end and has its full width from column -80
        // on.
        return (0.33 + 0.06 * std::sin(column * 0.9)) * std::min(1.0, (column + RIVER_REACH) / 150);
    };
    // The lake's rectangle spans columns 218 to 262 and is centred on the river's row at column
    // 230, where the river ends.
    const QRectF reservoir(RIVER_REACH - 12, riverRow(RIVER_REACH) - 16, 44, 32);
    landmarks.hasRiver = true;
    landmarks.features.push_back({Cover::Park, riverBand(30, meadow)});
    // A name goes in the middle of its feature, which for the whole river would be dry land.
    landmarks.features.push_back({Cover::Water, riverBand(3, water), "Averly River"});
    landmarks.features.push_back({Cover::Water, riverBand(RIVER_REACH, water)});
    landmarks.features.push_back({Cover::Water, blob(reservoir, 0.2, 4), "Lake Averly"});
}

/// The oval of a running track: two half circles joined by straights.
QPolygonF oval(QPointF centre, double radius)
{
    constexpr int CORNERS = 40;
    constexpr double HALF_STRAIGHT = 0.34;
    constexpr double BLOCK_ASPECT = 0.76;
    QPolygonF ring;
    for (int corner = 0; corner < CORNERS; ++corner) {
        // The half step keeps corners off the vertical axis, where x would be about 0 and its
        // sign, which decides the side a corner is moved to, would be left to rounding.
        const double angle = 2 * pi * (corner + 0.5) / CORNERS;
        // Blocks are wider than they are high, 165 by 125 metres, so x is shrunk by about 125 /
        // 165 to make the ends round on the plane.
        const double x = std::cos(angle) * radius * BLOCK_ASPECT;
        ring << centre + QPointF(x + std::copysign(HALF_STRAIGHT, x), std::sin(angle) * radius);
    }
    return ring;
}

/// A building with wings, around a court that opens to the south.
QPolygonF hall(const QRectF& rect)
{
    // The court shares the hall's southern edge, which leaves it open there. The hall must be
    // wider than 0.44 and higher than 0.28 blocks, or the wings would overlap.
    const QRectF court = rect.adjusted(0.22, 0.28, -0.22, 0);
    return QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), court.bottomRight(),
                      court.topRight(), court.topLeft(), court.bottomLeft(), rect.bottomLeft()});
}

void addCampus(Landmarks& landmarks)
{
    landmarks.grounds.push_back({Cover::Campus, {-5, -5, 4, 4}, ""});
    landmarks.features.insert(landmarks.features.end(),
                              {{Cover::Park, QRectF(-4.8, -4.8, 1.62, 0.66)},
                               {Cover::Park, QRectF(-3.92, -3.58, 0.44, 0.38)},
                               {Cover::Park, QRectF(-2.53, -3.5, 0.31, 0.3)},
                               {Cover::Park, QRectF(-2.8, -4.33, 0.7, 0.36)},
                               {Cover::Park, QRectF(-4.8, -2.82, 1.62, 0.28)},
                               {Cover::Water, blob({-4.3, -4.68, 0.7, 0.44}, 0.14, 2)},
                               {Cover::Building, hall({-4.2, -3.95, 1, 0.75}), "Main Hall"},
                               {Cover::Building, QRectF(-4.8, -3.95, 0.36, 0.72), "Library"},
                               {Cover::Building, hall({-2.8, -3.85, 0.85, 0.65}), "Science Wing"},
                               {Cover::Building, QRectF(-1.75, -3.85, 0.52, 0.62), "Theatre"},
                               {Cover::Building, QRectF(-2.8, -4.72, 0.7, 0.28), "Arts Wing"},
                               {Cover::Building, QRectF(-1.9, -4.72, 0.66, 0.42), "Dining Hall"},
                               {Cover::Track, oval({-4, -1.9}, 0.52)},
                               {Cover::Pitch, oval({-4, -1.9}, 0.41), "Stadium"},
                               {Cover::Building, QRectF(-2.8, -2.78, 0.6, 0.46), "Gymnasium"},
                               {Cover::Pitch, QRectF(-1.98, -2.78, 0.33, 0.46)},
                               {Cover::Pitch, QRectF(-1.57, -2.78, 0.33, 0.46)},
                               {Cover::Pitch, QRectF(-2.8, -2.02, 0.72, 0.74)},
                               {Cover::Pitch, QRectF(-1.98, -2.02, 0.74, 0.74)}});
    // Both ways have a point at CAMPUS_CELL, and they end on crossings of the grid. The router
    // joins roads where their points have equal coordinates, so without the shared point one could
    // not turn from one way into the other.
    landmarks.ways.push_back({RoadClass::Street,
                              QPolygonF({{-5, -3}, {-4, -3}, CAMPUS_CELL, {-2, -3}, {-1, -3}}),
                              "School Drive"});
    landmarks.ways.push_back(
        {RoadClass::Footpath, QPolygonF({{-3, -5}, CAMPUS_CELL, {-3, -1}}), "Scholars' Walk"});
}

/// A park with two curved paths from corner to corner, which cross in its middle.
void addPark(Landmarks& landmarks, const QRect& cells, const char* name, const char* pathName)
{
    constexpr int HALF_STEPS = 8;
    // Unlike QRect::right(), the right edge of a QRectF is left plus width: cells {1, 2, 4, 3}
    // give the upper corners (1, 2) and (5, 2) and the centre (3, 3.5).
    const QRectF rect(cells);
    landmarks.grounds.push_back({Cover::Park, cells, name});
    for (const QPointF corner : {rect.topLeft(), rect.topRight()}) {
        const QPointF arm = corner - rect.center();
        QPolygonF line;
        for (int step = -HALF_STEPS; step <= HALF_STEPS; ++step) {
            const double t = double(step) / HALF_STEPS;
            // The sideways term is 0 at t = -1, 0 and 1, so a path starts and ends exactly on
            // corners and both paths share the centre as a point, which makes it a junction for
            // the router. In between, the path strays by up to about 0.31 blocks, to opposite
            // sides in its two halves.
            line << rect.center() + arm * t + rightOf(arm) * 0.8 * t * (1 - t * t);
        }
        landmarks.ways.push_back({RoadClass::Footpath, line, pathName});
    }
}

} // namespace

bool Landmarks::covers(QPoint cell) const
{
    // The river is measured at the block's middle column. QRect counts its last column and row as
    // inside, so a ground of 4 by 3 cells takes 12 blocks.
    return (hasRiver && std::abs(cell.y() + 0.5 - riverRow(cell.x() + 0.5)) < MEADOW_WIDTH) ||
           std::ranges::any_of(grounds, [&](const Ground& ground) { return ground.cells.contains(cell); });
}

Landmarks homeTownLandmarks()
{
    Landmarks landmarks;
    addRiver(landmarks);
    addCampus(landmarks);
    addPark(landmarks, {1, 2, 4, 3}, "Founders Park", "Founders Walk");
    addPark(landmarks, {-11, 1, 3, 4}, "Orchard Green", "Orchard Path");
    addPark(landmarks, {-4, -16, 3, 3}, "Kite Hill", "Kite Path");
    addPark(landmarks, {13, 1, 3, 3}, "Millers Common", "Millers Path");
    addPark(landmarks, {-4, 13, 3, 2}, "Southbank Gardens", "Garden Walk");
    landmarks.grounds.push_back({Cover::Wood, {-17, -11, 5, 4}, "Badger Wood"});
    landmarks.grounds.push_back({Cover::Park, {6, -12, 6, 6}, ""});
    landmarks.features.push_back({Cover::Water, blob({6.3, -11.7, 5.4, 5.4}, 0.13, 7), "Heron Lake"});
    return landmarks;
}

Landmarks otherTownLandmarks()
{
    Landmarks landmarks;
    addPark(landmarks, {1, 1, 2, 2}, "Town Green", "Green Walk");
    landmarks.grounds.push_back({Cover::Park, {-4, -4, 3, 3}, ""});
    landmarks.features.push_back({Cover::Water, blob({-3.8, -3.8, 2.6, 2.6}, 0.14, 3), "Mill Pond"});
    return landmarks;
}

} // namespace kestrin::demo
