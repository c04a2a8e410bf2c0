#pragma once

#include <memory>

namespace kestrin::maplib {

class LatLng;
class MapCanvas;
class Projection;
class TileGrid;
class TileMap;
class Viewport;

/// Holds a map view's projection hook, and hands the view over between the hook and the tiles.
class ProjectionSlot {
public:
    /// Puts a hook that never shows on top of the canvas.
    ProjectionSlot(TileMap& map, Viewport& viewport, MapCanvas& canvas, TileGrid& grid);
    ~ProjectionSlot();

    const std::shared_ptr<Projection>& hook() const { return _hook; }
    void replace(std::shared_ptr<Projection> hook);
    bool isShowing() const;

    /// Tells both the viewport and the hook.
    void setCenter(const LatLng& center);
    /// The rotation of whichever of the two shows.
    double rotation() const;
    void setRotation(double degrees);

    /// Gives the view back to the tiles when the hook does not show at the coming zoom level.
    void prepareZoom(int zoom);
    /// Shows one of the two. Under a projection the grid grows to hold the whole world.
    void prepareRebuild();

private:
    void install(std::shared_ptr<Projection> hook, int depth);
    void returnToTiles(double rotation);
    void coverWorld();

    TileMap& _map;
    Viewport& _viewport;
    MapCanvas& _canvas;
    TileGrid& _grid;
    std::shared_ptr<Projection> _hook;
};

} // namespace kestrin::maplib
