#pragma once

#include "maplib/tilemap/controls/LogoControl.h"

namespace kestrin::maplib {

class ScaleSet;

/// The map's scale bar. It is placed as if it had no size, so by its top-left corner.
class ScaleControl : public LogoControl {
public:
    explicit ScaleControl(TileMap& map);

    /// Takes the map's current zoom level and centre.
    void update();

    const ScaleSet& scaleSet() const { return *_scaleSet; }

private:
    std::shared_ptr<ScaleSet> _scaleSet;
};

} // namespace kestrin::maplib
