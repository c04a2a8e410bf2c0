#pragma once

#include "maplib/tilemap/view/GridLayout.h"

namespace kestrin::maplib {

class LayerStack;
class MapCanvas;
class UsageReport;
class Viewport;

/// Keeps the tile layers in step with the viewport: it lays them out around the centre, and scrolls them.
class TileGrid {
public:
    TileGrid(Viewport& viewport, MapCanvas& canvas, const LayerStack& stack, UsageReport& usage);

    const GridShape& shape() const { return _shape; }
    /// As it was at the last rebuild.
    const GridPlacement& placement() const { return _placement; }

    /// Every layer drops its tiles and makes new ones at the next rebuild.
    void reshape(int rowMargin, int columnMargin, bool square);
    /// The same with the margins of a turned map or of an upright one.
    void reshapeFor(bool turned);

    /// Gives every tile a new place, and puts the moving layers back at the origin.
    void rebuild();
    /// Moves everything by whole pixels. The layers recycle the tiles that fall off one edge.
    void scrollBy(QPointF delta);

    /// The sum of the scrolls since the last rebuild, unless a caller has set it.
    QPointF dragOffset() const { return _dragOffset; }
    void setDragOffset(QPointF offset) { _dragOffset = offset; }

private:
    Viewport& _viewport;
    MapCanvas& _canvas;
    const LayerStack& _stack;
    UsageReport& _usage;
    GridShape _shape;
    GridPlacement _placement;
    QPointF _dragOffset;
};

} // namespace kestrin::maplib
