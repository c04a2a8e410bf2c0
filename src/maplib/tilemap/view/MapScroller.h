#pragma once

#include <QPointF>

#include <utility>

namespace kestrin::maplib {

class TileGrid;
class TileMap;
class UsageReport;

/// The scroll step that drags, throws and slides are made of.
class MapScroller {
public:
    MapScroller(TileMap& map, TileGrid& grid, const UsageReport& usage)
        : _map(map), _grid(grid), _usage(usage)
    {
    }

    /// Floors the delta, and ignores one that is not finite.
    void step(QPointF delta);
    /// Ends a movement, and tells whether it had any step, even one of no pixels.
    bool finish() { return std::exchange(_moving, false); }

private:
    TileMap& _map;
    TileGrid& _grid;
    const UsageReport& _usage;
    bool _moving = false;
};

} // namespace kestrin::maplib
