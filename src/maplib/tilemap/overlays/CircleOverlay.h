#pragma once

#include "maplib/tilemap/overlays/ShapeOverlay.h"

namespace kestrin::maplib {

/// A filled circle around the first shape point, with its radius measured on the ground.
class CircleOverlay : public ShapeOverlay {
public:
    explicit CircleOverlay(const CircleOverlay* copyFrom = nullptr) : ShapeOverlay(copyFrom) {}

    double radius() const;
    void setRadius(double radius);
    DistanceUnits radiusUnit() const;
    void setRadiusUnit(DistanceUnits unit);

protected:
    std::shared_ptr<MapDraw> createDefaultDrawing() override;

private:
    void changeCircle(const ShapeParams& values);
};

} // namespace kestrin::maplib
