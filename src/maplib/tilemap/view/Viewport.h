#pragma once

#include "maplib/LatLng.h"
#include "maplib/tilemap/Size.h"

#include <QRectF>

namespace kestrin::maplib {

/// The piece of the Mercator world that a map view shows, and the conversions between its pixels and
/// positions. A new size, zoom or centre counts from the next `anchor`.
class Viewport {
public:
    Viewport(Size size, int zoom, const LatLng& center);

    Size size() const { return _size; }
    void setSize(Size size) { _size = size; }
    QRectF rect() const { return QRectF(0, 0, _size.width, _size.height); }
    QPointF middle() const { return rect().center(); }

    int zoom() const { return _zoom; }
    void setZoom(int zoom) { _zoom = zoom; }
    int scale() const;

    double rotation() const { return _rotation; }
    void setRotation(double degrees) { _rotation = degrees; }

    /// The centre that the grid is built around. Scrolling does not change it.
    const LatLng& anchorCenter() const { return _center; }
    void setAnchorCenter(const LatLng& center);
    /// Puts that centre in the middle of the view, and returns its world pixel.
    QPointF anchor();
    /// Follows the content, which has moved by that many view pixels.
    void scrollBy(QPointF delta);

    QPointF toExactPixel(const LatLng& position) const;
    /// Floored before it is turned by the rotation.
    QPointF toPixel(const LatLng& position) const;
    LatLng toLatLng(QPointF pixel, bool wrap) const;
    QPointF rotatePoint(QPointF point, double degrees, bool aboutMiddle) const;

private:
    QPointF toUnturnedPixel(const LatLng& position) const;

    Size _size;
    int _zoom;
    double _rotation = 0;
    LatLng _center;
    QPointF _topLeft;
};

int withinZoomLimits(int zoom);
bool isFinite(QPointF point);
QPointF floored(QPointF point);
/// Cuts both coordinates downwards after the sixth decimal.
LatLng floored(const LatLng& position);

} // namespace kestrin::maplib
