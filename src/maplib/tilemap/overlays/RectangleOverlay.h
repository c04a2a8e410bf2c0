#pragma once

#include "maplib/tilemap/draw/MapDrawRectangle.h"
#include "maplib/tilemap/overlays/ShapeOverlay.h"

namespace kestrin::maplib {

/// A filled rectangle whose opposite corners are the first two shape points.
class RectangleOverlay : public ShapeOverlay {
public:
    explicit RectangleOverlay(const RectangleOverlay* copyFrom = nullptr) : ShapeOverlay(copyFrom) {}

protected:
    std::shared_ptr<MapDraw> createDefaultDrawing() override { return std::make_shared<MapDrawRectangle>(); }
};

} // namespace kestrin::maplib
