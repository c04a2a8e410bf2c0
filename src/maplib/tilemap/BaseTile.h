#pragma once

#include "maplib/tilemap/RectLL.h"
#include "maplib/tilemap/TileId.h"
#include "runtime/display/DisplayContainer.h"

#include <any>

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

class TileLayer;
class UserMessaging;

/// Where a tile lies in its layer, and which tile of the world it shows there.
struct TileAssignment {
    QPointF position;
    /// Neither is limited to the world, for the grid runs past its edges.
    int gridRow = 0;
    int gridCol = 0;
    int scale = 0;
    int zoom = 0;
    /// The side in pixels; without one the tile keeps its own.
    std::optional<int> size;
    std::any options;
};

/// One square of a tile layer. It is made once and given a new assignment whenever the layer moves it.
class BaseTile : public DisplayContainer {
public:
    /// The assignment is finished: its picture has arrived, or it was given up.
    static constexpr EventType<Event> TILE_LOADED{"tileLoaded"};

    BaseTile(TileLayer& layer, const TileAssignment& assignment);

    /// Moves the tile and resets its load state. The layer gives it the new `tileId` first.
    virtual void updateTile(const TileAssignment& assignment);
    /// Checks the assignment against the layer's limits; the image tiles go on to load their picture.
    virtual void draw();

    bool isDrawn() const { return _tileId && _tileId->loaded(); }
    bool isDrawing() const { return _tileId && _tileId->loading(); }
    bool tileLoaded() const { return isDrawn(); }
    bool tileLoading() const { return isDrawing(); }

    const TileAssignment& assignment() const { return _assignment; }
    /// The world row.
    int getX() const { return _assignment.gridRow; }
    /// The world column.
    int getY() const { return _assignment.gridCol; }
    /// None once the layer or its map view is gone.
    std::optional<RectLL> boundsLL() const;

    const std::shared_ptr<TileId>& tileId() const { return _tileId; }
    /// Also labels the tile with its slot while the map view shows tile ids.
    void setTileId(std::shared_ptr<TileId> id);
    QString tileIdText() const;

    void showLoadingMessage(bool show);

    /// The whole square takes the pointer, so that a map without pictures can still be dragged.
    QRectF contentBounds() const override { return {0, 0, _size, _size}; }
    bool contentContains(QPointF point) const override { return contentBounds().contains(point); }

protected:
    TileLayer* tileLayer() const { return _tileLayer.get(); }
    /// Whether the last `draw` found the assignment outside the layer's bounds or zoom range.
    bool isInvalid() const { return _invalidTile; }
    void hideLoadingMessage();

private:
    void showIdLabel(double mapRotation);

    WeakRef<TileLayer> _tileLayer;
    TileAssignment _assignment;
    double _size;
    std::shared_ptr<TileId> _tileId;
    std::shared_ptr<UserMessaging> _loading;
    std::shared_ptr<TextField> _idLabel;
    bool _showLoading = false;
    bool _invalidTile = false;
};

/// Makes the tiles of a layer: `makeTile<ZVImageTile>`, for example.
using TileClass = std::shared_ptr<BaseTile> (*)(TileLayer&, const TileAssignment&);

template <class Tile>
std::shared_ptr<BaseTile> makeTile(TileLayer& layer, const TileAssignment& assignment)
{
    return std::make_shared<Tile>(layer, assignment);
}

} // namespace kestrin::maplib
