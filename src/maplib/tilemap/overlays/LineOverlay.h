#pragma once

#include "maplib/tilemap/overlays/ShapeOverlay.h"

namespace kestrin::maplib {

/// A line through the shape points, straight or geodesic.
class LineOverlay : public ShapeOverlay {
public:
    /// Whether a copy is geodesic depends on the flag alone.
    explicit LineOverlay(const LineOverlay* copyFrom = nullptr, bool geodesic = false);

    bool geodesic() const { return _geodesic; }
    void setGeodesic(bool geodesic);

protected:
    std::shared_ptr<MapDraw> createDefaultDrawing() override;

private:
    bool _geodesic = false;
};

} // namespace kestrin::maplib
