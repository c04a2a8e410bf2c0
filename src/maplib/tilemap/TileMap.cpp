// The map view's life: its construction, its size, its coming onto a stage and its saved state.

#include "maplib/tilemap/TileMap.h"

#include "maplib/Config.h"
#include "maplib/tilemap/Projection.h"
#include "maplib/tilemap/view/TileMapParts.h"
#include "runtime/Log.h"
#include "runtime/platform/Platform.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

constexpr Size START_SIZE{550, 475};
constexpr int MIN_SIDE = 50;
constexpr int MAX_SIDE = 7000;

// A centre that is absent or not finite gives way to the default, and the zoom is brought within
// the limits here, before any part sees it.
Viewport startViewport(int zoom, const std::optional<LatLng>& center, const std::optional<MapInit>& init)
{
    const LatLng middleOfTheStates(38.134557, -98.4375);
    return {init && init->size ? *init->size : START_SIZE, withinZoomLimits(zoom),
            center && isFinite(center->point()) ? *center : middleOfTheStates};
}

// Changes the shared configuration, and so reaches every map view that reads it afterwards. The
// log server moves in any case, the platform server only under the one provider.
void switchToBetaHosts()
{
    Config::LOG_SERVER = Config::BETA_LOG_SERVER;
    if (Config::MAP_PROVIDER == Constants::TILE_PROVIDER_ZV) {
        Config::PLATFORM_SERVER = Config::BETA_PLATFORM_SERVER;
    }
}

void logSettings()
{
    const auto flag = [](bool value) { return QString(value ? "true" : "false"); };
    const bool commercial = Config::MAP_PROVIDER == Constants::TILE_PROVIDER_ZV;
    const QStringList settings{"API VERSION: " + Config::API_VERSION,
                               "IS BETA: " + flag(Config::IS_BETA),
                               "IS MOBILE: " + flag(Config::IS_MOBILE),
                               "TILE PROVIDER: " + Config::MAP_PROVIDER,
                               "LOG SERVER: " + Config::LOG_SERVER,
                               "PLATFORM SERVER: " +
                                   (commercial ? Config::PLATFORM_SERVER : Config::OPEN_SERVICES_HOST)};
    debugLog(settings.join("   "));
}

} // namespace

TileMap::TileMap(const QString& key, int zoom, const std::optional<LatLng>& center, const QString& mapType,
                 const std::optional<MapInit>& init)
    : _tileProvider(Config::MAP_PROVIDER), _isMobile(Config::IS_MOBILE)
{
    // The hosts are switched before the parts are made and before setKey() asks for the platform's
    // configuration.
    if (Config::IS_BETA) {
        switchToBetaHosts();
    }
    // The display, the size and the key are all reached through _parts, so this must come before
    // the calls below.
    _parts = std::make_unique<TileMapParts>(*this, startViewport(zoom, center, init));
    _parts->layers.start(isValidMapType(mapType) ? mapType : Constants::MAP_TYPE_MAP);
    buildDisplay();
    runGuarded([this] { rebuildLayers(); });

    setKey(key);
    if (init) {
        applyMapInit(*init);
    }
    // Saved after the best fit, so a restoreMapState() with no other save before it returns to the
    // fitted view.
    saveMapState();

    addEventListener(ADDED_TO_STAGE, this, &TileMap::onAddedToStage);
    addEventListener(REMOVED_FROM_STAGE, this, &TileMap::removePrintMapContextMenuItem);
    logSettings();
}

TileMap::~TileMap()
{
    // Runs in the body, while _parts is still whole; the members are destroyed only afterwards.
    _parts->pois->handOverAll();
}

void TileMap::buildDisplay()
{
    _parts->canvas->addPoiLayer(_parts->pois);
    addChild(_parts->canvas);
    _parts->errorMessage->setVisible(false);
    addChild(_parts->errorMessage);
    fitDisplayToSize();

    runGuarded([this] { _parts->logos.initLogos(); });
    _parts->cursor->setVisible(!_isMobile);
    addChild(_parts->cursor);
}

void TileMap::fitDisplayToSize()
{
    drawBackground();
    _parts->canvas->resize(_parts->viewport.rect().size());
    _parts->errorMessage->setSize(width(), height());
}

void TileMap::drawBackground()
{
    // Without this, a view made smaller would keep the edges of the larger rectangle drawn before.
    drawing().clear();
    drawing().beginFill(_backgroundColor);
    drawing().drawRect(_parts->viewport.rect());
    drawing().endFill();
}

void TileMap::applyMapInit(const MapInit& init)
{
    // The margin comes first because the fit below has to respect it. A value under 1 leaves the
    // present margin as it is.
    if (init.bestFitMargin >= 1) {
        setBestFitMargin(init.bestFitMargin);
    }
    if (init.bestFitRect) {
        // Rebuilds that the fit causes stay out of the usage counts, and counting must come back
        // on afterwards.
        _parts->usage.setCountsRebuilds(false);
        zoomToRect(*init.bestFitRect, init.isKeepCenter(), init.minZoom(), init.maxZoom());
        _parts->usage.setCountsRebuilds(true);
    }
}

void TileMap::onAddedToStage()
{
    // This listener stays when the view leaves the stage, as counts may be left to report.
    platform().application->addEventListener(Platform::DEACTIVATE, this, &TileMap::sendTransactions);

    for (const DisplayContainer* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        // Once true, this stays true, even if the view later moves out of the other map. The menu
        // item comes after it, since overview maps do not offer one.
        _isOverviewMap = _isOverviewMap || dynamic_cast<const TileMap*>(ancestor);
    }
    if (_isOverviewMap) {
        _parts->logos.removeLogos();
    }
    _parts->printer.addMenuItem();
}

void TileMap::setSize(Size size)
{
    if (size == this->size()) {
        return;
    }
    // The centre is read under the old size and anchored again under the new one, so the same
    // place stays in the middle.
    _parts->viewport.setAnchorCenter(center());
    // Each side is held on its own: 8000 by 20 becomes 7000 by 50.
    _parts->viewport.setSize(
        {std::clamp(size.width, MIN_SIDE, MAX_SIDE), std::clamp(size.height, MIN_SIDE, MAX_SIDE)});
    _parts->viewport.anchor();
    if (!showingProjection()) {
        _parts->grid.reshapeFor(mapRotation() != 0);
    }
    _parts->dragger.abandon();
    _parts->slider.unblock();

    fitDisplayToSize();
    _parts->logos.placeLogos();
    // The counts go out before the rebuild, because rebuildTiles() zeroes each layer's tally of
    // recycled columns and rows.
    sendTransactions();
    rebuildLayers();
    updateDeclutter();
    refreshLayout();
    // Comes last, so that listeners find the tiles, logos and controls in their new places.
    dispatchEvent(TileMapEvent(TileMapEvent::SIZE_CHANGED));
}

void TileMap::setBackgroundColor(QRgb color)
{
    _backgroundColor = color;
    drawBackground();
    projection()->update();
}

QPointF TileMap::localPoint() const
{
    return position().isNull() ? localToGlobal({}) : position();
}

void TileMap::saveMapState()
{
    _savedState = {center(), zoom(), mapType()};
}

void TileMap::restoreMapState()
{
    // A copy, because a listener that saves the state while the centre changes would otherwise
    // replace the map type still to be set.
    const SavedState state = _savedState;
    setCenter(state.center, state.zoom);
    setMapType(state.mapType);
    // Saving again records what was really reached, such as a zoom held within the limits.
    saveMapState();
}

void TileMap::sendTransactions()
{
    _parts->logos.updateAttribution();
    _parts->usage.flush();
}

double TileMap::width() const
{
    return size().width;
}

double TileMap::height() const
{
    return size().height;
}

Size TileMap::size() const
{
    return _parts->viewport.size();
}

const QString& TileMap::key() const
{
    return _parts->key.text();
}

void TileMap::setKey(const QString& key)
{
    _parts->key.set(key);
}

UserMessaging& TileMap::errorMessage() const
{
    return *_parts->errorMessage;
}

} // namespace kestrin::maplib
