#pragma once

#include "maplib/tilemap/draw/MapDraw.h"

namespace kestrin::maplib {

/// A filled rectangle whose opposite corners are the first two shape points.
class MapDrawRectangle : public MapDraw {
public:
    explicit MapDrawRectangle(const MapDrawRectangle* copyFrom = nullptr) : MapDraw(copyFrom) {}

    std::shared_ptr<MapDraw> clone() const override;
    bool draw() override;
};

} // namespace kestrin::maplib
