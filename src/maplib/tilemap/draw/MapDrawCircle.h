#pragma once

#include "maplib/tilemap/draw/MapDraw.h"

namespace kestrin::maplib {

/// A filled circle around the first shape point, with its radius measured on the ground.
class MapDrawCircle : public MapDraw {
public:
    explicit MapDrawCircle(const MapDrawCircle* copyFrom = nullptr);

    double radius() const { return _radius; }
    void setRadius(double radius);
    DistanceUnits radiusUnit() const { return _radiusUnit; }
    void setRadiusUnit(DistanceUnits unit);

    void copy(const MapDraw& other) override;
    void copyParams(const ShapeParams& values) override;
    std::shared_ptr<MapDraw> clone() const override;
    bool draw() override;

private:
    double _radius = 0;
    DistanceUnits _radiusUnit = DistanceUnits::MILES;
};

} // namespace kestrin::maplib
