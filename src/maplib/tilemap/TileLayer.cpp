/*
 * Runs a plane of tiles: initTileLayerMapTiles() sets the array's size, rebuildTiles() fills it
 * round an origin, and scrollLayer() recycles its edges as the map moves. Finished tiles report to
 * onTileLoaded(), which starts the tiles out of view once those in view are drawn. What shows
 * depends on the layer's own wish, the zoom range and, tile by tile, the geographic limit.
 */
#include "maplib/tilemap/TileLayer.h"

#include "maplib/tilemap/TileLayerCollection.h"
#include "maplib/tilemap/TileLayerEvent.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/controls/LogoControl.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "runtime/Error.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrin::maplib {

namespace {

/// The rows or columns of the array that the usage report does not count as seen.
constexpr int UNCOUNTED_TILES = 2;

/// Turned tiles overlap by a pixel, so that no seams show between them.
int tileStep(double mapRotation)
{
    const int degrees = toInt(mapRotation);
    const bool upright = degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270;
    return upright ? Config::TILE_SIZE : Config::TILE_SIZE - 1;
}

/// How many steps must be added to a phase to bring it into 0 to `step`, both included.
int stepsIntoRange(double phase, int step)
{
    // With a step of 256, a phase of 300 gives -1 and leaves 44, and -10 gives 1 and leaves 246.
    // Exactly 0 or 256 gives 0, so a grid resting on the border recycles nothing.
    return toInt(phase > step ? 1 - std::ceil(phase / step) : std::max(0.0, std::ceil(-phase / step)));
}

QPoint stepsIntoRange(QPointF phase, int step)
{
    return {stepsIntoRange(phase.x(), step), stepsIntoRange(phase.y(), step)};
}

int zindexAbove(TileLayerCollection layers)
{
    return layers.length() == 0 ? 0 : layers.getSortedArray().front()->zindex() + 1;
}

QRectF pixelRect(const TileMap& map, const RectLL& rect)
{
    return {map.llToPix(rect.ul()), map.llToPix(rect.lr())};
}

double tilesAcrossAt(double scale)
{
    return ConvertUtil::getTilesAcross(Config::findTargetZoom(toInt(scale)));
}

} // namespace

// The initialisers read _settings because the parameter has been moved from, so _settings must
// stay declared before _maxZoomLevel and _zindex.
TileLayer::TileLayer(TileMap& map, TileLayerSettings settings)
    : _map(&map),
      _settings(std::move(settings)),
      _maxZoomLevel(_settings.maxZoomLevel.value_or(Config::MAX_MAP_ZOOM_LEVEL)),
      _zindex(_settings.zindex ? *_settings.zindex : zindexAbove(map.tileLayerCollection()))
{
    setTileClass(_settings.tileClass);
    _settings.minZoomLevel = std::max(_settings.minZoomLevel, Config::MIN_MAP_ZOOM_LEVEL);
    setOpacity(_settings.opacity);
    if (const auto& logo = _settings.copyright; logo && !logo->placement()) {
        logo->setPlacement(MapCornerPlacement());
        map.setLogoPosition(logo.get());
    }
}

TileLayer::~TileLayer() = default;

void TileLayer::setMap(TileMap* map)
{
    _map = map;
}

void TileLayer::setTileClass(TileClass tileClass)
{
    if (!tileClass) {
        throw Error("TileLayer needs a tile class");
    }
    _settings.tileClass = tileClass;
}

void TileLayer::initTileLayerMapTiles(int rows, int cols)
{
    // The listeners go first, so a dropped tile that still finishes cannot reach this layer. The
    // new array stays empty until the next rebuildTiles(), and scrollLayer() returns 0 till then.
    for (const auto& tile : _array.tiles()) {
        tile->removeEventListeners(this);
        removeChild(*tile);
    }
    _array = TileArray(rows, cols);
}

void TileLayer::rebuildTiles(QPoint origin, int scale, int zoom, QPointF slotPosition)
{
    dispatchEvent(TileLayerEvent(TileLayerEvent::REBUILD_TILES));
    if (!_map) {
        return;
    }
    const int step = tileStep(_map->mapRotation());
    _phase = slotPosition + stepsIntoRange(slotPosition, step) * step;
    transoffX = transoffY = 0;
    _array.layOut({origin, slotPosition, step, scale, zoom},
                  [this](TileAssignment assignment) { return addTile(std::move(assignment)); });
    applyBounds();

    loadWaitingTiles(Reach::View);
    applyZoomRange();
    if (isLogoShown()) {
        _map->addChild(copyright());
    }
}

int TileLayer::scrollLayer(double dx, double dy)
{
    if (!_map || _array.tiles().empty() || !std::isfinite(dx + dy)) {
        return 0;
    }
    const int step = _array.layout().step;
    // The tiles lie in the turned layer, so the movement is turned back, about the origin because
    // it is a distance and not a point.
    _phase += _map->rotatePoint({dx, dy}, -_map->mapRotation(), false);
    // With a step of 256, a phase of 250 moved right by 10 reaches 260: the step is -1, the phase
    // becomes 4, and the eastmost column goes to the west edge.
    const QPoint steps = stepsIntoRange(_phase, step);
    _phase += QPointF(steps) * step;
    transoffX += steps.x();
    transoffY += steps.y();
    _array.shift(steps);
    if (!steps.isNull()) {
        applyBounds();
    }

    const int count = std::abs(steps.x()) * (mapRows() - UNCOUNTED_TILES) +
                      std::abs(steps.y()) * (mapCols() - UNCOUNTED_TILES);
    loadWaitingTiles(Reach::View);
    return count;
}

std::shared_ptr<BaseTile> TileLayer::addTile(TileAssignment assignment)
{
    assignment.options = _settings.options;
    auto tile = _settings.tileClass(*this, assignment);
    tile->addEventListener(BaseTile::TILE_LOADED, this, &TileLayer::onTileLoaded);
    addChild(tile);
    // A new tile cannot tell whether it is in view before it is in the layer.
    allViewableTilesLoaded = false;
    return tile;
}

bool TileLayer::isInView(const BaseTile& tile) const
{
    return _map && _map->inViewableArea(tile);
}

void TileLayer::loadWaitingTiles(Reach reach)
{
    // A tile may finish inside draw(), and whoever hears of that may resize the map, so walk a copy.
    for (const auto& tile : TileArray::Tiles(_array.tiles())) {
        // The copy may still hold tiles that initTileLayerMapTiles() has dropped meanwhile. Their
        // parent is no longer this layer, so they are passed over.
        const bool waits = tile->parent() == this && !tile->isDrawn() && !tile->isDrawing();
        if (waits && (reach == Reach::All || isInView(*tile))) {
            tile->draw();
        }
    }
}

void TileLayer::onTileLoaded(const Event& event)
{
    auto* loadedTile = static_cast<BaseTile*>(event.currentTarget());
    TileMapEvent report(TileMapEvent::TILE_LOADED);
    report.setXY(loadedTile->position());
    report.setSrcObject(loadedTile);
    dispatchEvent(report);

    const bool viewComplete = std::ranges::all_of(
        _array.tiles(), [this](const auto& tile) { return tile->isDrawn() || !isInView(*tile); });
    // The exchange stores the new state and yields the old one, so the event goes out only on a
    // change from false to true. Storing comes first because loadWaitingTiles() may finish a tile
    // at once and re-enter this method.
    if (!std::exchange(allViewableTilesLoaded, viewComplete) && viewComplete) {
        loadWaitingTiles(Reach::All);
        dispatchEvent(TileMapEvent(TileMapEvent::VIEWABLE_TILES_LOADED));
    }

    const bool complete = std::ranges::all_of(_array.tiles(), &BaseTile::isDrawn);
    if (!std::exchange(allTilesLoaded, complete) && complete) {
        dispatchEvent(TileMapEvent(TileMapEvent::ALL_TILES_LOADED));
    }
}

void TileLayer::showLoadingMessages(bool show)
{
    _showLoading = show;
    for (const auto& tile : _array.tiles()) {
        tile->showLoadingMessage(show);
    }
}

void TileLayer::setVisible(bool visible)
{
    _visibleFlag = visible;
    showLogo(visible);
    applyZoomRange();
}

void TileLayer::setMinZoomLevel(int zoom)
{
    const bool valid = zoom >= Config::MIN_MAP_ZOOM_LEVEL && zoom < Config::MAX_MAP_ZOOM_LEVEL;
    // An invalid level becomes the lowest one, and the result is held to the maximum so that this
    // call cannot turn the range round: with a maximum of 10, a valid 12 becomes 10.
    _settings.minZoomLevel = std::min(valid ? zoom : Config::MIN_MAP_ZOOM_LEVEL, _maxZoomLevel);
    applyZoomRange();
}

void TileLayer::setMaxZoomLevel(int zoom)
{
    const bool valid = zoom >= Config::MIN_MAP_ZOOM_LEVEL && zoom <= Config::MAX_MAP_ZOOM_LEVEL;
    _maxZoomLevel = std::max(valid ? zoom : Config::MAX_MAP_ZOOM_LEVEL, minZoomLevel());
    applyZoomRange();
}

void TileLayer::applyZoomRange()
{
    // Names the base class because the layer's own setVisible() would record this result as the
    // wish and call back here without end.
    DisplayContainer::setVisible(_visibleFlag && _map && inZoomRange(_map->zoom()));
}

void TileLayer::setBoundsLL(const std::optional<RectLL>& bounds)
{
    _settings.boundsLL = bounds;
    applyBounds();
}

void TileLayer::applyBounds()
{
    for (const auto& tile : _array.tiles()) {
        tile->setVisible(inBounds(*tile));
    }
}

// Compares in view pixels. Under a limit, a tile without a square fails, as does one that merely
// shares an edge with the limit.
bool TileLayer::inBounds(const BaseTile& tile) const
{
    if (!boundsLL()) {
        return true;
    }
    const auto square = tile.boundsLL();
    return _map && square && pixelRect(*_map, *boundsLL()).intersects(pixelRect(*_map, *square));
}

void TileLayer::setOpacity(double opacity)
{
    _settings.opacity = opacity;
    setAlpha(std::clamp(opacity, 0.0, 1.0));
}

void TileLayer::setZindex(int zindex)
{
    _zindex = zindex;
    if (!_onMap || !_map) {
        return;
    }
    DisplayContainer& container = _map->tileContainer();
    TileLayerCollection layers = _map->tileLayerCollection();
    int target = 0;
    // The highest come first, so the first layer at or below the new z-index is the one to sit on.
    // Without one, this layer goes to the bottom.
    for (const auto& other : layers.getSortedArray()) {
        if (other.get() != this && other->zindex() <= zindex) {
            const int index = container.childIndex(*other);
            // Taking this layer out lowers the indexes above it. From 3 onto a layer at 1 the
            // target is 2; from 1 onto a layer at 3 it is 3, as that layer drops to 2.
            target = index <= container.childIndex(*this) ? index + 1 : index;
            break;
        }
    }
    container.setChildIndex(*this, target);
}

void TileLayer::setCopyright(std::shared_ptr<LogoControl> logo)
{
    // Read before the swap: a first logo appears at once, but a replacement only if the old one
    // was on the map.
    const bool show = !copyright() || isLogoShown();
    showLogo(false);
    _settings.copyright = std::move(logo);
    showLogo(show);
}

void TileLayer::setOnMap(bool onMap)
{
    _onMap = onMap;
    showLogo(onMap);
}

bool TileLayer::isLogoShown() const
{
    return _map && copyright() && copyright()->parent() == map();
}

void TileLayer::showLogo(bool show)
{
    if (!_map || !copyright() || show == isLogoShown()) {
        return;
    }
    if (show) {
        _map->addChild(copyright());
    } else {
        _map->removeChild(*copyright());
    }
}

double TileLayer::getLatTileRowOffset(double row, double pixelOffset, double scale)
{
    const double across = tilesAcrossAt(scale);
    // The formula alone ends near 85 degrees, so the outer edges of the grid are given the poles
    // themselves. With 4 tiles across, row 1 is a quarter of the way south and gives about 66.51
    // degrees, and row 2 gives the equator.
    if (pixelOffset == 0 && (row == 0 || row == across)) {
        return row == 0 ? 90 : -90;
    }
    const double southward = (row + pixelOffset / Config::TILE_SIZE) / across;
    return ConvertUtil::radianToDegree(std::atan(sinh(std::numbers::pi * (1 - 2 * southward))));
}

double TileLayer::getLngTileColOffset(double col, double pixelOffset, double scale)
{
    return (col + pixelOffset / Config::TILE_SIZE) * 360 / tilesAcrossAt(scale) - 180;
}

double TileLayer::sinh(double x)
{
    return std::sinh(x);
}

} // namespace kestrin::maplib
