/*
 * Works out how many tiles a view needs and where they go. Each axis is placed on its own: the
 * centre pixel gives a tile and an offset inside it, and the slot then moves by whole tiles into
 * its range.
 */
#include "maplib/tilemap/view/GridLayout.h"

#include "maplib/Config.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

struct AxisPlacement {
    int centerTile = 0;
    int offset = 0;
    int slot = 0;
    /// From the centre's tile to the origin.
    int steps = 0;
};

int tilesCovering(int length)
{
    return toInt(std::ceil(std::max(length, 0) / double(Config::TILE_SIZE)));
}

AxisPlacement placeAxis(int viewLength, double centerPixel)
{
    const int tile = Config::TILE_SIZE;
    AxisPlacement axis;
    axis.centerTile = toInt(std::floor(centerPixel / tile));
    axis.offset = toInt(std::floor(centerPixel) - double(axis.centerTile) * tile);
    // With tiles of 256, a view 1600 wide and centre pixel 1000 give tile 3, offset 232 and slot
    // 568. That is past 512, so the slot becomes 312 and steps -1, which makes tile 2 the origin.
    axis.slot = viewLength / 2 - axis.offset;
    for (; axis.slot < 0; axis.slot += tile) {
        ++axis.steps;
    }
    for (; axis.slot >= 2 * tile; axis.slot -= tile) {
        --axis.steps;
    }
    return axis;
}

/// The column just east of the world stays, so that longitude 180 is still the world's eastern edge.
int wrapColumn(int column, int zoom)
{
    const int across = ConvertUtil::getTilesAcross(zoom);
    // The remainder keeps the sign of the column, so across is added once more: -1 in a world 8
    // tiles across becomes 7.
    return column == across ? column : (column % across + across) % across;
}

} // namespace

GridShape shapeGrid(Size view, int rowMargin, int columnMargin, bool square)
{
    const int rows = tilesCovering(view.height) + rowMargin;
    const int columns = tilesCovering(view.width) + columnMargin;
    if (!square) {
        return {rows, columns, {}};
    }
    const int side = std::max(rows, columns);
    const double extent = side * Config::TILE_SIZE;
    // Negative where the grid is larger than the view, so that it sticks out evenly on both sides.
    return {side, side, {std::ceil((view.width - extent) / 2), std::ceil((view.height - extent) / 2)}};
}

GridPlacement placeGrid(Size view, QPointF centerPixel, int zoom)
{
    const AxisPlacement x = placeAxis(view.width, centerPixel.x());
    const AxisPlacement y = placeAxis(view.height, centerPixel.y());
    // The centre's column is wrapped before the steps are added, so origin plus shift gives
    // exactly the wrapped column.
    return {.origin = {wrapColumn(x.centerTile, zoom) + x.steps, y.centerTile + y.steps},
            .slot = {x.slot, y.slot},
            .offset = {x.offset, y.offset},
            .shift = {-x.steps, y.steps}};
}

} // namespace kestrin::maplib
