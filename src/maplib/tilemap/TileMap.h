#pragma once

#include "maplib/Constants.h"
#include "maplib/LatLng.h"
#include "maplib/tilemap/MapCornerPlacement.h"
#include "maplib/tilemap/MapInit.h"
#include "maplib/tilemap/RectLL.h"
#include "maplib/tilemap/Size.h"
#include "maplib/tilemap/TileMapEvent.h"
#include "maplib/tilemap/ZoomSettings.h"
#include "maplib/tilemap/pois/PoiDepthType.h"
#include "runtime/display/DisplayContainer.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kestrin::maplib {

class BaseTile;
class Control;
class CursorManager;
class IDeclutter;
class ILeaderLines;
class InfoWindow;
class IShape;
class LatLngCollection;
class LogoControl;
class Poi;
class PoiLayer;
class Projection;
class RectXY;
class RolloverWindow;
class ShapeCollection;
class TileLayer;
class TileLayerCollection;
class UserMessaging;
struct DefaultControlSet;
struct TileMapParts;

/// The map view: tiles around a centre, with shapes, windows and controls above them. It is a front that
/// hands each operation to one of its `TileMapParts`, and tells what happens through `TileMapEvent`s.
/// It is fully usable before it is on a stage.
class TileMap : public DisplayContainer {
public:
    /// In place of a zoom level: the current one, or as an upper limit the highest one.
    static constexpr int NO_ZOOM = -1;
    /// In place of a friction: a release ends the drag at once.
    static constexpr double NO_THROW = -1;
    static inline const QString DEFAULT_SHAPE_COLLECTION = "default";

    /// The zoom is held within the limits, and an unknown map type counts as "map".
    explicit TileMap(const QString& key, int zoom = 1, const std::optional<LatLng>& center = std::nullopt,
                     const QString& mapType = Constants::MAP_TYPE_MAP,
                     const std::optional<MapInit>& init = std::nullopt);
    ~TileMap() override;

    // The view itself

    /// The logical size, however far the tiles reach beyond it.
    double width() const override;
    double height() const override;
    Size size() const;
    /// Keeps the centre, ends a drag, and holds each side within 50 to 7000 pixels.
    void setSize(Size size);

    const QString& key() const;
    /// Fetches the platform's configuration. A text "key|||host" also names the log host.
    void setKey(const QString& key);
    QRgb backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(QRgb color);
    bool isMobile() const { return _isMobile; }
    const QString& tileProvider() const { return _tileProvider; }
    /// True once the view has come onto a stage inside another map view.
    bool isOverviewMap() const { return _isOverviewMap; }
    /// The panel for a message over the whole view; hidden at first.
    UserMessaging& errorMessage() const;
    /// The view's position in its parent or, where that is the origin, on the stage.
    QPointF localPoint() const;

    /// The state is the centre, the zoom level and the map type. It is first saved at construction.
    void saveMapState();
    void restoreMapState();

    // Coordinates

    int zoom() const;
    /// The denominator of the map's scale at the current zoom.
    int scale() const;
    LatLng center() const;
    RectLL boundsLL() const;
    /// The whole view pixel of a position. The longitude is not wrapped.
    QPointF llToPix(const LatLng& position, bool throughProjection = false) const;
    /// The same inside the moving layers, where it stays put until the next rebuild.
    QPointF llToPixWithDragOffset(const LatLng& position, bool throughProjection = false) const;
    /// The position under a view pixel, cut to six decimals.
    LatLng pixToLL(QPointF point, bool wrap = true) const;
    bool centerInBounds(const RectLL& rect) const;
    bool mapInBounds(const RectLL& rect) const;
    /// The scale figure that the traffic service expects.
    int getTrafficMercatorScale() const;

    /// How far the moving layers have scrolled since the last rebuild.
    QPointF dragOffset() const;
    double dragOffX() const;
    double dragOffY() const;
    void setDragOffX(double offset);
    void setDragOffY(double offset);

    /// In degrees, clockwise. The map turns inside the view; the view itself never does.
    double mapRotation() const;
    void setMapRotation(double degrees);
    double rotation() const override { return mapRotation(); }
    void setRotation(double degrees) override { setMapRotation(degrees); }
    /// Turns a point about the view's centre, or else about the origin.
    QPointF rotatePoint(QPointF point, double degrees, bool aboutCenter = true) const;

    // The tile grid

    /// Sizes every layer's tile array to cover the view and that many more rows and columns.
    void initMapTiles(int rowMargin, int columnMargin, bool square = false);
    int mapRows() const;
    int mapCols() const;
    /// The pixel of the centre inside its tile, at the last rebuild.
    int offsetX() const;
    int offsetY() const;
    /// The tile steps between the centre's tile and the grid's origin, at the last rebuild.
    int shiftX() const;
    int shiftY() const;
    /// Whether any of the tile shows in the view.
    bool inViewableArea(const BaseTile& tile) const;
    /// While this is set, `ALL_TILES_LOADED` is not dispatched again.
    bool allLayersLoaded() const;
    void setAllLayersLoaded(bool loaded);
    /// Whether tiles print their slot in the array.
    bool showTileIds() const { return _showTileIds; }
    void setShowTileIds(bool show) { _showTileIds = show; }

    // Map types and tile layers

    static bool isValidMapType(const QString& type);
    const QString& mapType() const;
    /// Ignores an invalid type.
    void setMapType(const QString& type);

    /// Goes above the layers whose z-index is not higher.
    void addTileLayer(const std::shared_ptr<TileLayer>& layer);
    void removeTileLayer(const std::shared_ptr<TileLayer>& layer);
    /// Leaves only the transparent placeholder layer.
    void removeTileLayers();
    void replaceTileLayers(const TileLayerCollection& layers);
    std::shared_ptr<TileLayer> getLayerById(const QString& id) const;
    /// The layers on the map, bottom first, without the placeholder.
    TileLayerCollection tileLayerCollection() const;
    /// The built-in layers: null until their type is first shown, and then kept.
    std::shared_ptr<TileLayer> mapLayer() const;
    std::shared_ptr<TileLayer> satLayer() const;
    std::shared_ptr<TileLayer> hybLayer() const;
    std::shared_ptr<TileLayer> noneLayer() const;

    /// Which of the built-in layers the usage report takes as shown.
    bool showMap() const;
    bool showSat() const;
    bool showHyb() const;
    bool showNone() const;
    void setShowMap(bool show);
    void setShowSat(bool show);
    void setShowHyb(bool show);
    void setShowNone(bool show);

    // Dragging

    /// One step of every movement. Positive deltas move the content right and down; they are floored.
    void scrollMap(double dx, double dy);
    bool draggable() const;
    void setDraggable(bool draggable);
    /// True while a press is held or its throw coasts.
    bool isDragging() const;
    void endMapDrag();
    /// What divides a throw's velocity at each tick. A value of 1 or less becomes `NO_THROW`.
    double mapFriction() const;
    void setMapFriction(double friction);
    /// The view has no reactions of its own to `CLICK` and `DOUBLE_CLICK`, so this leaves it as it is.
    void removeDefaultEventHandlersDWW() {}

    // Sliding. A request is ignored while a slide runs.

    void slideMapByOffset(QPointF offset);
    /// These two bring their argument to the view's centre.
    void slideMapToPoint(QPointF point);
    void slideMapToLatLng(const LatLng& position);
    /// Slides to a position near the view and jumps to a far one.
    void panToLatLng(const LatLng& position);
    /// Each moves the view by a percentage of its size.
    void panNorth(double percent = 50);
    void panSouth(double percent = 50);
    void panEast(double percent = 50);
    void panWest(double percent = 50);
    void panNorthWest(double percent = 50);
    void panSouthWest(double percent = 50);
    void panNorthEast(double percent = 50);
    void panSouthEast(double percent = 50);
    int slideSteps() const;
    void setSlideSteps(int steps);
    /// The milliseconds between two steps.
    double slideDelay() const;
    void setSlideDelay(double delay);

    // Centring and zooming

    /// Works during drags and slides too, and holds the zoom within the limits. A centre that is not finite
    /// is ignored.
    void setCenter(const LatLng& position, int zoom = NO_ZOOM);
    void setCenterXY(QPointF point);
    int zoomLevel() const { return zoom(); }
    /// Ignored during a drag or a slide, and for a level beyond the limits unless it is nearer to them than
    /// the current one, which the platform's configuration may have left beyond them.
    void setZoomLevel(int zoom);
    void zoomIn();
    void zoomOut();
    bool usePinchZoom() const;
    void setUsePinchZoom(bool use);
    /// Without settings every zoom change is immediate.
    const std::optional<ZoomSettings>& zoomSettings() const;
    void setZoomSettings(std::optional<ZoomSettings> settings);

    // Best fit: the closest zoom within the limits that shows everything given. Nothing given, nothing done.

    /// Fits the POIs on the map.
    void bestFit(bool keepCenter = false, int minZoom = 2, int maxZoom = NO_ZOOM);
    void bestFitLL(const std::vector<LatLng>& positions, bool keepCenter = false, int minZoom = 2,
                   int maxZoom = NO_ZOOM);
    void bestFitLL(const LatLngCollection& positions, bool keepCenter = false, int minZoom = 2,
                   int maxZoom = NO_ZOOM);
    void bestFitLL(const RectLL& rect, bool keepCenter = false, int minZoom = 2, int maxZoom = NO_ZOOM);
    void zoomToRect(const RectLL& rect, bool keepCenter = false, int minZoom = 2, int maxZoom = NO_ZOOM);
    /// The pixels kept free on every side.
    int bestFitMargin() const;
    void setBestFitMargin(int margin);

    // Shape collections. An operation that needs the default collection makes it when it is missing.

    void addShapeCollection(const std::shared_ptr<ShapeCollection>& collection, bool fireEvent = true);
    void removeShapeCollection(const std::shared_ptr<ShapeCollection>& collection, bool fireEvent = true);
    void replaceShapeCollection(const std::shared_ptr<ShapeCollection>& oldCollection,
                                std::shared_ptr<ShapeCollection> newCollection, bool fireEvent = true);
    std::shared_ptr<ShapeCollection> getShapeCollection(const QString& name = DEFAULT_SHAPE_COLLECTION);
    /// These three count the default collection in; `getShapeCollections` gives only what is attached.
    int shapeCollectionCount();
    QStringList shapeCollectionNames();
    std::vector<std::shared_ptr<ShapeCollection>> shapeCollections();
    std::vector<std::shared_ptr<ShapeCollection>> getShapeCollections() const;
    std::shared_ptr<IShape> getShapeByKey(const QString& key) const;

    /// These work on the default collection.
    void addShape(const std::shared_ptr<IShape>& shape, bool fireEvent = true);
    void addShapes(const std::vector<std::shared_ptr<IShape>>& shapes, bool fireEvent = true);
    void addShapes(const ShapeCollection& shapes, bool fireEvent = true);
    void removeShape(const std::shared_ptr<IShape>& shape, bool fireEvent = true);
    void removeShapes(bool fireEvent = true);
    void replaceShapes(const std::vector<std::shared_ptr<IShape>>& shapes, bool fireEvent = true);
    void replaceShapes(const ShapeCollection& shapes, bool fireEvent = true);
    std::vector<std::shared_ptr<IShape>> shapes();

    // Points of interest and their windows

    std::vector<std::shared_ptr<Poi>> displayedPois() const;
    std::vector<std::shared_ptr<Poi>> declutterPois() const;
    /// Places the POI's icon and shadow anew.
    void updatePoi(Poi& poi);
    /// Places all POIs anew and closes both windows.
    void updatePois();

    const std::shared_ptr<InfoWindow>& infoWindow() const;
    void setInfoWindow(std::shared_ptr<InfoWindow> window);
    const std::shared_ptr<RolloverWindow>& rolloverWindow() const;
    void setRolloverWindow(std::shared_ptr<RolloverWindow> window);
    /// While this is off, POIs open neither window.
    bool rolloversEnabled() const;
    void setRolloversEnabled(bool enabled);
    /// Whether a mobile map slides to the POI whose info window opens.
    bool mobileInfoWindowCenter() const;
    void setMobileInfoWindowCenter(bool center);
    /// Opens the info window at a view pixel, with the title and content given before.
    void openInfoWindow(QPointF point);
    void setInfoTitle(const QString& title);
    void setInfoContent(const QString& content);
    void setInfoContent(std::shared_ptr<DisplayObject> content);

    const std::shared_ptr<IDeclutter>& declutter() const;
    void setDeclutter(std::shared_ptr<IDeclutter> engine);
    const std::shared_ptr<ILeaderLines>& leaderLines() const;
    void setLeaderLines(std::shared_ptr<ILeaderLines> engine);

    // Controls, logos and the cursor

    /// A placement replaces the control's own. A control that is on the map already is left as it is.
    void addControl(const std::shared_ptr<Control>& control,
                    const std::optional<MapCornerPlacement>& placement = std::nullopt);
    /// Does nothing on a mobile build.
    void addDefaultControlSet(const DefaultControlSet& set);
    void removeControl(const std::shared_ptr<Control>& control);
    void removeAllControls();
    const std::vector<std::shared_ptr<Control>>& getControls() const;
    /// Puts every control at its placement again.
    void refreshLayout();

    /// Puts a logo at its placement.
    void setLogoPosition(LogoControl* logo);
    /// The slot is one of `LogoType`.
    void setLogoPlacement(int slot, const MapCornerPlacement& placement);
    std::optional<MapCornerPlacement> getLogoPlacement(int slot) const;
    bool showScales() const;
    void setShowScales(bool show);
    void updateScaleControl();

    CursorManager& cursorManager() const;
    /// Shows the map's own cursor, the open or the closed hand.
    void resetCursor();
    /// Shows the system's pointer.
    void defaultCursor();
    bool showMobileCursor() const { return _showMobileCursor; }
    void setShowMobileCursor(bool show);

    // Another projection in place of the tiles

    const std::shared_ptr<Projection>& projection() const;
    /// Null installs a hook that never shows.
    void setProjection(std::shared_ptr<Projection> projection);
    bool showingProjection(int zoom = NO_ZOOM) const;
    /// Tells the projection that an area of the view has changed; all of it without an argument.
    void refreshProjection();
    void refreshProjection(const RectXY& area);
    void refreshProjection(const QRectF& area);

    // Printing

    /// Whether the view offers "Print Map" in its context menu. Mobile and overview maps never do.
    bool showPrintMapContextMenu() const;
    void setShowPrintMapContextMenu(bool show);
    void removePrintMapContextMenuItem();
    void printMap();
    /// The view at a chosen size, without the controls that are not printable.
    QImage getPrintableBitmap(int width, int height, bool keepProportions);

    // Library-internal

    /// Lays out all tiles, overlays and POIs anew around the centre last set, and zeroes the drag offset.
    void rebuildLayers();
    /// The same around what is now the view's centre.
    void rebuildInPlace();
    void showLoadingMessages(bool show);
    /// Posts the usage counts and asks for a fresh attribution.
    void sendTransactions();
    /// Shows or hides every collection by its zoom window.
    void updateShapeCollections();
    bool isSliding() const;
    /// Recentres with both zoom events, even when the level stays the same.
    void setCenterLatLngZoomLevel(const LatLng& position, int zoom);

    /// The layer that scrolls with the map. It holds the tile container and, above it, the shape layer.
    DisplayContainer& movingLayer() const;
    DisplayContainer& tileContainer() const;
    DisplayContainer& shapeLayer() const;
    PoiLayer& poiLayer() const;

    /// Turn the click of a tile, an overlay or a POI into the map's own event.
    void onClick(const Event& event);
    void onDoubleClick(const Event& event);

    void internalAddPoi(const std::shared_ptr<Poi>& poi, PoiDepthType depthType = PoiDepthType::ADD_TO_TOP);
    void internalRemovePoi(Poi& poi, bool fireEvent = true);
    void updateDeclutter();

protected:
    /// The POIs on the map apply their zoom windows at each zoom end, before the map's listeners hear of it.
    bool handlesEvent(EventKey type) const override;
    void handleEvent(Event& event) override;

private:
    struct SavedState {
        LatLng center;
        int zoom = 0;
        QString mapType;
    };

    void buildDisplay();
    void fitDisplayToSize();
    void drawBackground();
    void applyMapInit(const MapInit& init);
    void onAddedToStage();

    const QString _tileProvider;
    const bool _isMobile;
    QRgb _backgroundColor = 0xFFFFFF;
    bool _isOverviewMap = false;
    bool _showTileIds = false;
    bool _showMobileCursor = false;
    SavedState _savedState;
    std::unique_ptr<TileMapParts> _parts;
};

} // namespace kestrin::maplib
