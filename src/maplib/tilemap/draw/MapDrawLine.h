#pragma once

#include "maplib/tilemap/draw/MapDraw.h"

namespace kestrin::maplib {

class ShapeOverlay;

/// A line through the shape points: straight from one to the next, or in arcs that bend as great circles do.
class MapDrawLine : public MapDraw {
public:
    explicit MapDrawLine(const MapDrawLine* copyFrom = nullptr, bool geodesic = false);

    bool geodesic() const { return _geodesic; }
    void setGeodesic(bool geodesic);

    /// The clone is geodesic if this line is, and has no parent overlay.
    std::shared_ptr<MapDraw> clone() const override;
    bool draw() override;

    /// The overlay to redraw when `geodesic` is set.
    WeakRef<ShapeOverlay> parentShapeOverlay;

private:
    void paintArcs();

    bool _geodesic;
};

} // namespace kestrin::maplib
