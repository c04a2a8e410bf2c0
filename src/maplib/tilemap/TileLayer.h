#pragma once

#include "maplib/Config.h"
#include "maplib/tilemap/TileArray.h"

namespace kestrin::maplib {

class LogoControl;
class TileMap;

/// What a tile layer is made with.
struct TileLayerSettings {
    QString layerId;
    TileClass tileClass = nullptr;
    /// Handed to every tile that the layer makes.
    std::any options;
    std::optional<RectLL> boundsLL;
    int minZoomLevel = Config::MIN_MAP_ZOOM_LEVEL;
    /// By default the highest level of the map.
    std::optional<int> maxZoomLevel;
    double opacity = 1;
    /// By default above the layers that the map view has now.
    std::optional<int> zindex;
    /// A logo that is shown while the layer is.
    std::shared_ptr<LogoControl> copyright;
};

/// One picture plane of a map view: a fixed array of tiles that follows the map by moving the tiles of one
/// edge to the other. It loads the tiles in view first, and dispatches `TileLayerEvent::REBUILD_TILES` and
/// the three load reports of `TileMapEvent`.
class TileLayer : public DisplayContainer {
public:
    /// Raises without a tile class.
    TileLayer(TileMap& map, TileLayerSettings settings);
    ~TileLayer() override;

    TileMap* map() const { return _map.get(); }
    void setMap(TileMap* map);
    const QString& layerId() const { return _settings.layerId; }
    TileClass tileClass() const { return _settings.tileClass; }
    /// These two reach the tiles that are made from now on.
    void setTileClass(TileClass tileClass);
    void setOptions(std::any options) { _settings.options = std::move(options); }
    const std::any& options() const { return _settings.options; }

    // The tiles

    /// Drops the tiles, so that the next rebuild makes an array of this size.
    void initTileLayerMapTiles(int rows, int cols);
    /// Places every tile, so that slot (2, 2) lies at `slotPosition` and shows the world column and row
    /// `origin`.
    void rebuildTiles(QPoint origin, int scale, int zoom, QPointF slotPosition);
    /// Moves whole columns and rows to the opposite edge, so a drag never makes a tile.
    /// Returns how many tiles came into view.
    int scrollLayer(double dx, double dy);

    int mapRows() const { return _array.rows(); }
    int mapCols() const { return _array.cols(); }
    /// Null when the array has no such slot.
    std::shared_ptr<BaseTile> getTile(int col, int row) const { return _array.at({col, row}); }

    bool showLoading() const { return _showLoading; }
    void showLoadingMessages(bool show);

    // Where and when the layer shows

    /// The layer's wish to be seen. It is displayed while it wishes so and the zoom lies in its range.
    bool visible() const { return _visibleFlag; }
    bool isVisible() const { return _visibleFlag; }
    bool isDisplayed() const { return DisplayContainer::isVisible(); }
    void setVisible(bool visible) override;
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    int minZoomLevel() const { return _settings.minZoomLevel; }
    void setMinZoomLevel(int zoom);
    int maxZoomLevel() const { return _maxZoomLevel; }
    void setMaxZoomLevel(int zoom);
    bool inZoomRange(int zoom) const { return zoom >= minZoomLevel() && zoom <= maxZoomLevel(); }

    const std::optional<RectLL>& boundsLL() const { return _settings.boundsLL; }
    void setBoundsLL(const std::optional<RectLL>& bounds);
    /// Whether a tile overlaps the layer's geographic limit; true without one.
    bool inBounds(const BaseTile& tile) const;

    /// The value as it was set; the layer's alpha is that value kept within 0 to 1.
    double opacity() const { return _settings.opacity; }
    void setOpacity(double opacity);

    int zindex() const { return _zindex; }
    int zSort() const { return _zindex; }
    /// Moves the layer among those on screen. The order of the map view's stack stays.
    void setZindex(int zindex);

    const std::shared_ptr<LogoControl>& copyright() const { return _settings.copyright; }
    void setCopyright(std::shared_ptr<LogoControl> logo);
    /// Whether the map view has the layer in its stack.
    bool onMap() const { return _onMap; }
    void setOnMap(bool onMap);

    // The tile grid at the zoom level nearest to a scale

    static double getLatTileRowOffset(double row, double pixelOffset, double scale);
    static double getLngTileColOffset(double col, double pixelOffset, double scale);
    static double sinh(double x);

    /// A tile clears these when it is assigned anew.
    bool allTilesLoaded = false;
    bool allViewableTilesLoaded = false;
    /// The net count of columns and rows recycled since the usage report last reset it.
    int transoffX = 0;
    int transoffY = 0;

    // Library-internal
    bool isInView(const BaseTile& tile) const;

private:
    enum class Reach { View, All };

    std::shared_ptr<BaseTile> addTile(TileAssignment assignment);
    void loadWaitingTiles(Reach reach);
    void onTileLoaded(const Event& event);
    void applyZoomRange();
    void applyBounds();
    bool isLogoShown() const;
    void showLogo(bool show);

    WeakRef<TileMap> _map;
    TileLayerSettings _settings;
    int _maxZoomLevel;
    int _zindex;
    TileArray _array;
    /// How far the grid has come into its current tile step. Beyond either end, tiles are recycled.
    QPointF _phase;
    bool _showLoading = false;
    bool _visibleFlag = true;
    bool _onMap = false;
};

} // namespace kestrin::maplib
