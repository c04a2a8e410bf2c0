#pragma once

#include "maplib/tilemap/BaseTile.h"

#include <QPoint>

#include <functional>
#include <vector>

namespace kestrin::maplib {

/// The slots of a tile layer, and the piece of the world that they show. A slot is (column, row).
class TileArray {
public:
    using Tiles = std::vector<std::shared_ptr<BaseTile>>;
    using TileMaker = std::function<std::shared_ptr<BaseTile>(TileAssignment)>;

    /// The slot by which the map view lays the array out.
    static constexpr QPoint ORIGIN_SLOT{2, 2};

    struct Layout {
        /// The world column and row that the origin slot shows, and where it lies in the layer.
        QPoint origin;
        QPointF position;
        int step = 0;
        int scale = 0;
        int zoom = 0;
    };

    explicit TileArray(int rows = 0, int cols = 0);

    int rows() const { return _rows; }
    int cols() const { return _cols; }
    const Layout& layout() const { return _layout; }

    /// Column by column; empty until the array is first laid out.
    const Tiles& tiles() const { return _tiles; }
    /// Null when there is no such slot.
    std::shared_ptr<BaseTile> at(QPoint slot) const;

    /// Gives every tile a new assignment. The first time, the tiles are made.
    void layOut(const Layout& layout, const TileMaker& makeTile);
    /// Shows the world that many columns further east and rows further south. The tiles that fall off one
    /// edge come back at the other, and only they are assigned anew.
    void shift(QPoint steps);

private:
    QPoint slotOf(int index) const;
    TileAssignment assignmentOf(QPoint slot) const;
    void reassign(BaseTile& tile, QPoint slot) const;

    int _rows;
    int _cols;
    Layout _layout;
    Tiles _tiles;
};

} // namespace kestrin::maplib
