/*
 * Covers the map with a picture of itself, which can be scaled about a point and is then faded out
 * by a timer. The picture has to be made first: without one, scaling and starting a fade do
 * nothing. The last tick removes it.
 */
#include "maplib/tilemap/view/TileLayerAnimator.h"

#include "maplib/tilemap/TileMap.h"
#include "runtime/display/Bitmap.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr double FADE_INTERVAL = 2;
constexpr double FADE_STEP = 0.2;

/// Lets taps through to the map beneath.
class Snapshot : public Bitmap {
public:
    using Bitmap::Bitmap;
    bool contentContains(QPointF) const override { return false; }
};

} // namespace

TileLayerAnimator::TileLayerAnimator(TileMap& map)
    : _map(map), _fadeTimer(&map, FADE_INTERVAL, [this] { fade(); })
{
}

void TileLayerAnimator::makeBitmap()
{
    const QRectF view(0, 0, _map.width(), _map.height());
    _bitmap = _map.addNew<Snapshot>(capture(_map, view, QColor::fromRgba(_map.backgroundColor())));
    _bitmap->setName(BITMAP_NAME);
}

void TileLayerAnimator::scaleAroundPoint(QPointF point, double scaleX, double scaleY)
{
    if (!_bitmap) {
        return;
    }
    const QPointF pivot(std::trunc(point.x()), std::trunc(point.y()));
    const QPointF arm = pivot - _bitmap->position();
    // With the bitmap at 0, a pivot at 100 and a scale of 2, the arm grows to 200 and the bitmap
    // moves to -100, which leaves the pivot's pixel in place.
    _bitmap->setPosition(pivot - QPointF(arm.x() * scaleX, arm.y() * scaleY));
    _bitmap->setScale(_bitmap->scaleX() * scaleX, _bitmap->scaleY() * scaleY);
}

void TileLayerAnimator::startFade()
{
    if (_bitmap) {
        _fadeTimer.start();
        dispatchEvent(TileLayerAnimatorEvent(TileLayerAnimatorEvent::ANIMATOR_START));
    }
}

void TileLayerAnimator::fade()
{
    dispatchEvent(TileLayerAnimatorEvent(TileLayerAnimatorEvent::ANIMATOR_UPDATE));
    _bitmap->setAlpha(_bitmap->alpha() - FADE_STEP);
    // Five steps of 0.2 from full opacity may miss 0 by a rounding error, so anything up to half a
    // step counts as gone.
    if (_bitmap->alpha() > FADE_STEP / 2) {
        return;
    }
    _fadeTimer.stop();
    _bitmap->removeFromParent();
    _bitmap.reset();
    dispatchEvent(TileLayerAnimatorEvent(TileLayerAnimatorEvent::ANIMATOR_END));
}

} // namespace kestrin::maplib
