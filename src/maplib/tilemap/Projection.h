#pragma once

#include "maplib/LatLng.h"
#include "maplib/RectXY.h"
#include "runtime/display/DisplayContainer.h"

#include <optional>

namespace kestrin::maplib {

class TileMap;

/// The base of a view, such as a globe, that a map can show in place of its tiles. The base itself never
/// shows and does nothing.
class Projection : public DisplayContainer {
public:
    /// What `llToPix` gives for a position that the view cannot show.
    static constexpr QPointF HIDDEN{-5000, -5000};

    using DisplayContainer::isVisible;
    /// Whether the map should show this view at a zoom level.
    virtual bool isVisible(int /*zoom*/) const { return false; }

    /// Both are null when the map lets go of the view.
    virtual void setMap(TileMap* /*map*/, DisplayContainer* /*movingLayer*/) {}
    virtual std::optional<LatLng> centerLL() const { return std::nullopt; }
    virtual void setCenterLL(double /*lat*/, double /*lng*/) {}
    virtual double mapRotation() const { return 0; }
    virtual void setMapRotation(double /*degrees*/) {}
    virtual void scrollMap(double /*dx*/, double /*dy*/) {}

    /// Where these give nothing, the map converts as it does for its tiles.
    virtual std::optional<QPointF> llToPix(const LatLng& /*position*/) const { return std::nullopt; }
    virtual std::optional<LatLng> pixToLL(QPointF /*point*/) const { return std::nullopt; }

    /// An area of the view has changed; without one, all of it.
    virtual void invalidateBounds(const std::optional<RectXY>& /*area*/) {}
    virtual void update() {}
};

} // namespace kestrin::maplib
