/*
 * Converts between positions, world pixels and view pixels for one map view. Everything hangs on
 * the world pixel of the unturned view's top left: anchor computes it from the centre, scrollBy
 * shifts it, and the conversions read it. The rotation comes on top of that, about the middle of
 * the view.
 */
#include "maplib/tilemap/view/Viewport.h"

#include "maplib/Config.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "runtime/Numbers.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr double FULL_TURN = 360;
constexpr double HALF_TURN = 180;

double wrapLongitude(double lng)
{
    // 190 becomes -170 and -190 becomes 170, while 180 and -180 both stay.
    const double rest = std::fmod(lng, FULL_TURN);
    return std::abs(rest) > HALF_TURN ? rest - std::copysign(FULL_TURN, rest) : rest;
}

double floorToMillionths(double value)
{
    constexpr double MILLION = 1e6;
    // Without the slack, a value that has six decimals already could lose a millionth at every zoom.
    constexpr double SLACK = 1e-6;
    const double millionths = std::floor(value * MILLION + SLACK);
    // A value that is not finite, or too large to multiply, comes back unchanged.
    return std::isfinite(millionths) ? millionths / MILLION : value;
}

} // namespace

Viewport::Viewport(Size size, int zoom, const LatLng& center) : _size(size), _zoom(zoom)
{
    setAnchorCenter(center);
    // Without this the conversions would start from a top left of 0, 0.
    anchor();
}

int Viewport::scale() const
{
    return toInt(Config::RESOLUTIONS[_zoom]);
}

void Viewport::setAnchorCenter(const LatLng& center)
{
    _center = center;
    // Many worlds away, single pixels would be lost in rounding.
    if (std::abs(center.lng()) > FULL_TURN) {
        _center.setLng(wrapLongitude(center.lng()));
    }
}

QPointF Viewport::anchor()
{
    const QPointF centerPixel = ConvertUtil::pixelCoordsFromLatLng(_center, _zoom);
    _topLeft = ConvertUtil::getTlMapPosition(centerPixel, _size.width, _size.height);
    return centerPixel;
}

void Viewport::scrollBy(QPointF delta)
{
    // Content that moves right uncovers what lies to the left, hence the minus. A movement has no
    // place of its own, so it is turned back about 0, 0 and not about the middle.
    _topLeft -= rotatePoint(delta, -_rotation, false);
}

QPointF Viewport::toExactPixel(const LatLng& position) const
{
    return rotatePoint(toUnturnedPixel(position), _rotation, true);
}

QPointF Viewport::toPixel(const LatLng& position) const
{
    return rotatePoint(floored(toUnturnedPixel(position)), _rotation, true);
}

QPointF Viewport::toUnturnedPixel(const LatLng& position) const
{
    return ConvertUtil::pixelCoordsFromLatLng(position, _zoom) - _topLeft;
}

LatLng Viewport::toLatLng(QPointF pixel, bool wrap) const
{
    // The steps of toExactPixel in reverse: the turn is undone first, then the top left is added.
    LatLng position =
        ConvertUtil::latLngFromPixelCoords(_topLeft + rotatePoint(pixel, -_rotation, true), _zoom);
    if (wrap) {
        position.setLng(wrapLongitude(position.lng()));
    }
    return floored(position);
}

QPointF Viewport::rotatePoint(QPointF point, double degrees, bool aboutMiddle) const
{
    if (degrees == 0) {
        return point;
    }
    const QPointF pivot = aboutMiddle ? middle() : QPointF();
    return QTransform().rotate(degrees).map(point - pivot) + pivot;
}

int withinZoomLimits(int zoom)
{
    // The clamp needs a lower limit that is no higher than the upper one, which ConfigParser
    // respects when it changes the upper.
    return std::clamp(zoom, Config::MIN_MAP_ZOOM_LEVEL, Config::MAX_MAP_ZOOM_LEVEL);
}

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

QPointF floored(QPointF point)
{
    return {std::floor(point.x()), std::floor(point.y())};
}

LatLng floored(const LatLng& position)
{
    LatLng result;
    result.setLatLng(floorToMillionths(position.lat()), floorToMillionths(position.lng()));
    return result;
}

} // namespace kestrin::maplib
