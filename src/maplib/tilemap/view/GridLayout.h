#pragma once

#include "maplib/tilemap/Size.h"

#include <QPoint>
#include <QPointF>

namespace kestrin::maplib {

/// The size of every layer's tile array.
struct GridShape {
    int rows = 0;
    int columns = 0;
    /// Where the tile container lies in the moving layer; only a square grid is off the origin.
    QPointF containerOffset;
};

/// Which world tile the array's slot (2, 2) shows, and where.
struct GridPlacement {
    /// The world column and row.
    QPoint origin;
    /// The slot's pixel in its layer, less than two tiles from the layer's origin.
    QPoint slot;
    /// The pixel of the centre inside its tile.
    QPoint offset;
    /// The origin plus x is the centre's column; the origin minus y is its row.
    QPoint shift;
};

/// Covers the view and that many more rows and columns. A square grid is centred on the view, to be turned.
GridShape shapeGrid(Size view, int rowMargin, int columnMargin, bool square);

/// Puts a world pixel in the middle of the view. The origin's column wraps around the world; its row does
/// not.
GridPlacement placeGrid(Size view, QPointF centerPixel, int zoom);

} // namespace kestrin::maplib
