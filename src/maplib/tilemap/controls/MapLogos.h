#pragma once

#include "maplib/tilemap/MapCornerPlacement.h"
#include "runtime/Trackable.h"

#include <array>
#include <memory>
#include <optional>

namespace kestrin::maplib {

class Copyright;
class LogoControl;
class ScaleControl;
class TileMap;

/// What a map puts into its corners by itself: the attribution, the platform's logo and the scale bar.
/// The last two stand in slots, numbered by LogoType.
class MapLogos : public Trackable {
public:
    explicit MapLogos(TileMap& map);
    ~MapLogos() override;

    /// Makes all three on top of the map's children so far, and asks for the first attribution.
    /// The map must know its size, centre and zoom level.
    void initLogos();

    /// Both ignore a slot that is empty or does not exist.
    void setLogoPlacement(int slot, const MapCornerPlacement& placement);
    std::optional<MapCornerPlacement> getLogoPlacement(int slot) const;

    /// Moves the logos to their corners, after the map was resized.
    void placeLogos();
    /// Hides the logos and empties the slots, for a map inside another map.
    void removeLogos();

    /// Asks for the credits of the current view, as far as the build does that.
    void updateAttribution();

    /// While this is on, the scale bar follows the map's events by itself. It has to be on before
    /// initLogos() for a bar to be shown, which the deployment of a desktop build can ask for.
    bool showScales() const { return _showScales; }
    void setShowScales(bool show) { _showScales = show; }
    void updateScaleControl();

private:
    LogoControl* logoIn(int slot) const;
    void putIntoSlot(int slot, std::shared_ptr<LogoControl> logo, Size fromBottomLeft);
    void onViewChanged();

    TileMap& _map;
    bool _showScales;
    std::shared_ptr<Copyright> _copyright;
    std::shared_ptr<ScaleControl> _scaleControl;
    std::array<std::shared_ptr<LogoControl>, 2> _slots;
};

} // namespace kestrin::maplib
