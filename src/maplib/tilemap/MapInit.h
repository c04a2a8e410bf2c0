#pragma once

#include "maplib/tilemap/RectLL.h"
#include "maplib/tilemap/Size.h"

#include <optional>

namespace kestrin::maplib {

/// Optional start-up settings of a map view.
class MapInit {
public:
    /// The zoom range of the fit starts as the whole range in force.
    MapInit();

    bool isKeepCenter() const { return keepCenter; }

    /// A level that makes no sense as a limit becomes that end of the whole range, and neither limit passes
    /// the other.
    int minZoom() const { return _minZoom; }
    void setMinZoom(int zoom);
    int maxZoom() const { return _maxZoom; }
    void setMaxZoom(int zoom);
    /// Stores both levels as they are.
    void setZoomRange(int minZoom, int maxZoom);

    /// What the view fits itself to at start-up.
    std::optional<RectLL> bestFitRect;
    /// In pixels; taken when it is at least 1.
    int bestFitMargin = 0;
    bool keepCenter = false;
    /// The start size, which is not held within the limits of a later resize.
    std::optional<Size> size;

private:
    int _minZoom;
    int _maxZoom;
};

} // namespace kestrin::maplib
