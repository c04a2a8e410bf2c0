#pragma once

#include "maplib/LatLng.h"

#include <QPointF>

namespace kestrin::maplib {

class AnimatedZoom;
class ProjectionSlot;
class RectLL;
class TileMap;
class Viewport;

/// Gives a map view a new centre, a new zoom level or both. A centre that is not finite is refused.
class MapZoomer {
public:
    MapZoomer(TileMap& map, Viewport& viewport, ProjectionSlot& projection, AnimatedZoom& animation);

    void recenter(const LatLng& position);
    void recenterOn(QPointF point);
    /// Dispatches both zoom events, even when the limits leave the level as it is.
    void recenterAndZoom(const LatLng& position, int zoom);
    /// Zooms about the centre; not while the map moves, and not beyond the limits unless nearer to them.
    void zoomTo(int zoom);

    /// Shows all of a rectangle, as close as the limits allow.
    void fit(const RectLL& rect, bool keepCenter, int minZoom, int maxZoom);
    int fitMargin() const { return _fitMargin; }
    void setFitMargin(int margin) { _fitMargin = margin; }

private:
    void announceZoom(const QString& direction);
    void changeZoom(const LatLng& center, int zoom);
    QPointF exactPixel(const LatLng& position) const;

    TileMap& _map;
    Viewport& _viewport;
    ProjectionSlot& _projection;
    AnimatedZoom& _animation;
    int _fitMargin = 0;
};

} // namespace kestrin::maplib
