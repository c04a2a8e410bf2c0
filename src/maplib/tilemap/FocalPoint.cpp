/*
 * Halves or mirrors the tap's distance from the view's middle to find the new centre.
 */
#include "maplib/tilemap/FocalPoint.h"

#include "maplib/tilemap/TileMap.h"

namespace kestrin::maplib::FocalPoint {

LatLng getZoomInFocalPoint(QPointF tap, const TileMap& map)
{
    const QPointF middle(map.width() / 2, map.height() / 2);
    // In a view 400 wide, a tap at x 300 gives 250; the remaining 50 doubles to 100, so the place
    // returns to 300.
    return map.pixToLL((middle + tap) / 2);
}

LatLng getZoomOutFocalPoint(QPointF tap, const TileMap& map)
{
    return map.pixToLL(QPointF(map.width(), map.height()) - tap);
}

} // namespace kestrin::maplib::FocalPoint
