#pragma once

#include "maplib/LatLng.h"
#include "runtime/display/DisplayContainer.h"

namespace kestrin::maplib {

class DrawnScale;

/// An imperial bar above a metric one, each as long as a round distance that is near 100 pixels.
class ScaleSet : public DisplayContainer {
public:
    ScaleSet(int zoom, const LatLng& center);

    void update(int zoom, const LatLng& center);

    /// Redraws the bar of "imperial" or "metric" units; another text changes nothing.
    void calculateScaleValues(const QString& unitsType);

    /// The zoom level at which a pixel on the equator is nearest to that many metres.
    static int findTargetZoom(int metersPerPixel);

    const DrawnScale& imperialBar() const { return *_imperialBar; }
    const DrawnScale& metricBar() const { return *_metricBar; }

private:
    int _zoom = 0;
    LatLng _center;
    std::shared_ptr<DrawnScale> _imperialBar;
    std::shared_ptr<DrawnScale> _metricBar;
};

} // namespace kestrin::maplib
