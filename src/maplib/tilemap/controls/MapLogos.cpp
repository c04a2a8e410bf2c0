/*
 * Creates the attribution, the platform logo and the optional scale bar, and keeps them up to
 * date. initLogos() has to run first, as it fills the slots and registers for the map's events;
 * from then on scrolling and rebuilding lead to onViewChanged(), which refreshes the bar.
 */
#include "maplib/tilemap/controls/MapLogos.h"

#include "maplib/Config.h"
#include "maplib/services/copyright/ZVCopyright.h"
#include "maplib/tilemap/LogoType.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/scales/ScaleControl.h"

#include <utility>

namespace kestrin::maplib {

namespace {

constexpr Size MOBILE_LOGO_OFFSET{3, 7};
constexpr Size DESKTOP_LOGO_OFFSET{15, 34};
constexpr Size SCALE_BAR_OFFSET{10, 30};

// The provider decides first: any other than ZV gets the same small logo on mobile and desktop.
// Only the ZV logo has a variant for each.
std::shared_ptr<LogoControl> makePlatformLogo(const TileMap& map)
{
    if (map.tileProvider() != Constants::TILE_PROVIDER_ZV) {
        return std::make_shared<LogoControl>(Config::OSM_TOBBI_LOGO_URL, 14, 16);
    }
    return map.isMobile() ? std::make_shared<LogoControl>(Config::ZV_MOBILE_TOBBI_LOGO_URL, 65, 11)
                          : std::make_shared<LogoControl>(Config::ZV_TOBBI_LOGO_URL, 59, 43);
}

} // namespace

MapLogos::MapLogos(TileMap& map)
    : _map(map), _showScales(Config::deployment().showScales && !Config::IS_MOBILE)
{
}

MapLogos::~MapLogos() = default;

void MapLogos::initLogos()
{
    _copyright = _map.tileProvider() == Constants::TILE_PROVIDER_ZV ? std::make_shared<ZVCopyright>(_map)
                                                                    : std::make_shared<OSMCopyright>(_map);
    putIntoSlot(LogoType::LOGO_ZV_LOGO, makePlatformLogo(_map),
                _map.isMobile() ? MOBILE_LOGO_OFFSET : DESKTOP_LOGO_OFFSET);
    if (_showScales) {
        // The bar is held twice, as the member that updates use and in its slot for placing.
        _scaleControl = std::make_shared<ScaleControl>(_map);
        putIntoSlot(LogoType::LOGO_ZV_SCALES, _scaleControl, SCALE_BAR_OFFSET);
    }
    // Every change of the centre or the zoom level is a scroll step or ends in a rebuild.
    _map.addEventListener(TileMapEvent::SCROLL_MAP, this, &MapLogos::onViewChanged);
    _map.addEventListener(TileMapEvent::REBUILD_LAYERS, this, &MapLogos::onViewChanged);
    updateAttribution();
}

void MapLogos::setLogoPlacement(int slot, const MapCornerPlacement& placement)
{
    if (LogoControl* logo = logoIn(slot)) {
        logo->setPlacement(placement);
        logo->placeIn(_map);
    }
}

std::optional<MapCornerPlacement> MapLogos::getLogoPlacement(int slot) const
{
    const LogoControl* logo = logoIn(slot);
    return logo ? logo->placement() : std::nullopt;
}

void MapLogos::placeLogos()
{
    for (const auto& logo : _slots) {
        // An empty slot passes null on, for instance the scale bar's when scales are off, so
        // setLogoPosition() must accept that.
        _map.setLogoPosition(logo.get());
    }
}

void MapLogos::removeLogos()
{
    // The slots are emptied before the logos are hidden. The logos are only made invisible here,
    // not removed from the map's children, and later placement calls find no logo to move.
    for (const auto& logo : std::exchange(_slots, {})) {
        if (logo) {
            logo->setVisible(false);
        }
    }
}

void MapLogos::updateAttribution()
{
    if (_copyright) {
        _copyright->update();
    }
}

void MapLogos::updateScaleControl()
{
    if (_map.isOverviewMap()) {
        return;
    }
    // A bar made here is not put into a slot or added to the map, so it can be updated but has no
    // place in a corner.
    if (!_scaleControl) {
        _scaleControl = std::make_shared<ScaleControl>(_map);
    }
    _scaleControl->update();
}

LogoControl* MapLogos::logoIn(int slot) const
{
    // With two slots, 0 and 1 are valid; -1 and 2 give null, just as an empty slot does.
    return slot >= 0 && slot < std::ssize(_slots) ? _slots[slot].get() : nullptr;
}

void MapLogos::putIntoSlot(int slot, std::shared_ptr<LogoControl> logo, Size fromBottomLeft)
{
    _map.addChild(logo);
    // The slot must be filled before the placement is set, because setLogoPlacement() finds the
    // logo through it. The index is not checked here, so it has to be 0 or 1.
    _slots[slot] = std::move(logo);
    setLogoPlacement(slot, MapCornerPlacement(MapCorner::BOTTOM_LEFT, fromBottomLeft));
}

void MapLogos::onViewChanged()
{
    // The flag is read at each event, so setShowScales() takes effect from the next scroll or
    // rebuild without registering again.
    if (_showScales) {
        updateScaleControl();
    }
}

} // namespace kestrin::maplib
