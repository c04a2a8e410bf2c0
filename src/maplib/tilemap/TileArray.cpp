/*
 * Keeps a layer's tiles in one list, column by column, and works out the piece of the world that
 * each slot shows. The first layOut() makes the tiles and later ones assign them anew, while
 * shift() recycles them from edge to edge. Both derive assignments from the stored layout, so that
 * is changed first.
 */
#include "maplib/tilemap/TileArray.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

int wrap(int index, int count)
{
    // In C++ the remainder of a negative number is not positive, hence the second step: with 5
    // columns, -1 gives 4 and 5 gives 0.
    return (index % count + count) % count;
}

std::shared_ptr<TileId> newId(QPoint slot)
{
    return std::make_shared<TileId>(slot.y(), slot.x());
}

} // namespace

TileArray::TileArray(int rows, int cols) : _rows(std::max(rows, 0)), _cols(std::max(cols, 0)) {}

std::shared_ptr<BaseTile> TileArray::at(QPoint slot) const
{
    if (_tiles.empty() || !QRect(0, 0, _cols, _rows).contains(slot)) {
        return nullptr;
    }
    return _tiles[slot.x() * _rows + slot.y()];
}

void TileArray::layOut(const Layout& layout, const TileMaker& makeTile)
{
    _layout = layout;
    for (int index = 0; index < _rows * _cols; ++index) {
        const QPoint slot = slotOf(index);
        if (index < std::ssize(_tiles)) {
            reassign(*_tiles[index], slot);
        } else {
            _tiles.push_back(makeTile(assignmentOf(slot)));
            _tiles.back()->setTileId(newId(slot));
        }
    }
}

void TileArray::shift(QPoint steps)
{
    if (_tiles.empty() || steps.isNull()) {
        return;
    }
    // Origin and position move together, so a tile that stays in the array keeps its place in the
    // layer and needs no new assignment.
    _layout.origin += steps;
    _layout.position += QPointF(steps) * _layout.step;

    Tiles shifted;
    for (int index = 0; index < _rows * _cols; ++index) {
        const QPoint slot = slotOf(index);
        const QPoint source = slot + steps;
        // With 5 columns and one step east, slot 4 asks for column 5, which wraps to 0: the
        // westmost tile comes over and is assigned anew.
        const QPoint wrapped(wrap(source.x(), _cols), wrap(source.y(), _rows));
        shifted.push_back(at(wrapped));
        if (wrapped != source) {
            reassign(*shifted.back(), slot);
        }
    }
    _tiles = std::move(shifted);
}

QPoint TileArray::slotOf(int index) const
{
    return {index / _rows, index % _rows};
}

TileAssignment TileArray::assignmentOf(QPoint slot) const
{
    const QPoint fromOrigin = slot - ORIGIN_SLOT;
    return {.position = _layout.position + fromOrigin * _layout.step,
            .gridRow = _layout.origin.y() + fromOrigin.y(),
            .gridCol = _layout.origin.x() + fromOrigin.x(),
            .scale = _layout.scale,
            .zoom = _layout.zoom,
            .size = _layout.step};
}

void TileArray::reassign(BaseTile& tile, QPoint slot) const
{
    tile.setTileId(newId(slot));
    tile.updateTile(assignmentOf(slot));
}

} // namespace kestrin::maplib
