/*
 * Animates a zoom by covering the change with a picture of the old view. perform() either runs the
 * change plainly or takes the picture, runs the change and hides the live view behind the picture.
 * Timer ticks then move and scale the picture to where its area lies at the new zoom, and fade it
 * out over the live view. stop() ends every animation, by removing the picture and showing the
 * live view again.
 */
#include "maplib/tilemap/view/AnimatedZoom.h"

#include "maplib/tilemap/Projection.h"
#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/LayerStack.h"
#include "maplib/tilemap/view/MapCanvas.h"
#include "runtime/Numbers.h"
#include "runtime/display/Bitmap.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

constexpr int MAX_ANIMATED_LEVELS = 2;
constexpr double MAX_PICTURE_SIDE = 2880;

/// The view or, of a very large one, its middle.
QRectF pictureArea(const TileMap& map)
{
    // A side of 3000 is cut to 2880 and starts at 60; a side of 1000 is kept whole and starts at
    // 0.
    const auto inset = [](double side) {
        return std::max(roundHalfUp(side / 2) - MAX_PICTURE_SIDE / 2, 0.0);
    };
    return {inset(map.width()), inset(map.height()), std::min(map.width(), MAX_PICTURE_SIDE),
            std::min(map.height(), MAX_PICTURE_SIDE)};
}

} // namespace

AnimatedZoom::AnimatedZoom(TileMap& map, MapCanvas& canvas, const LayerStack& stack)
    : _map(map), _canvas(canvas), _stack(stack), _timer(&map, _running.interval, [this] { tick(); })
{
}

void AnimatedZoom::perform(int zoom, const std::function<void()>& change)
{
    if (shouldAnimate(zoom)) {
        animate(change);
    } else {
        // A zoom that comes while a picture is up ends that animation and is not animated itself.
        stop();
        change();
    }
}

bool AnimatedZoom::shouldAnimate(int zoom) const
{
    return _settings && _settings->animate && !_picture &&
           std::abs(zoom - _map.zoom()) <= MAX_ANIMATED_LEVELS;
}

void AnimatedZoom::animate(const std::function<void()>& change)
{
    // Works on a copy, so that settings changed meanwhile do not disturb an animation under way.
    _running = *_settings;
    const QRectF from = pictureArea(_map);
    // The picture, its corners' positions and the scale describe the old zoom and must be taken
    // before the change.
    const QImage picture = takePicture(from);
    const LatLng topLeft = _map.pixToLL(from.topLeft(), false);
    const LatLng bottomRight = _map.pixToLL(from.bottomRight(), false);
    const double oldScale = _map.scale();

    change();

    // The change may have started an animation of its own, whose picture would otherwise stay on
    // the canvas once `_picture` is overwritten.
    stop();
    _from = from;
    if (_map.showingProjection()) {
        // If the map's scale halves, the picture ends up twice as large, around the middle of the
        // view.
        _to.setSize(from.size() * oldScale / _map.scale());
        _to.moveCenter({_map.width() / 2, _map.height() / 2});
    } else {
        _to = QRectF(_map.llToPix(topLeft), _map.llToPix(bottomRight));
    }
    _picture = _canvas.addNew<Bitmap>(picture);
    _picture->setSmoothing(_running.smoothing);
    _picture->setPosition(from.topLeft());
    liveView().setVisible(false);

    _startTime = clockTime();
    _timer.setDelay(_running.interval);
    _timer.start();
}

QImage AnimatedZoom::takePicture(const QRectF& area) const
{
    TileLayers silenced;
    // Remembers just the layers that show loading messages, so that the others are not switched on
    // afterwards.
    std::ranges::copy_if(_stack.layers(), std::back_inserter(silenced), &TileLayer::showLoading);
    for (const auto& layer : silenced) {
        layer->showLoadingMessages(false);
    }
    const DisplayObject& view = liveView();
    // The area is given in the map's coordinates and the capture takes the view's own: with the
    // view at (-50, 0), the area's left edge moves from 0 to 50.
    QImage picture = capture(view, area.translated(-view.position()), toColor(_map.backgroundColor()));
    for (const auto& layer : silenced) {
        layer->showLoadingMessages(true);
    }
    return picture;
}

DisplayObject& AnimatedZoom::liveView() const
{
    return _map.showingProjection() ? *_map.projection() : _canvas.movingLayer();
}

void AnimatedZoom::tick()
{
    // Progress follows the clock and not the number of ticks, so late ticks skip ahead instead of
    // drawing the animation out.
    const double elapsed = clockTime() - _startTime;
    if (elapsed <= _running.time) {
        placePicture(elapsed);
    } else if (elapsed <= _running.time + _running.fadeTime) {
        // The last tick of the scaling falls short of its end, and the tiles would show through askew.
        placePicture(_running.time);
        // The ease function takes a start and a change, so 1 and -1 run the alpha from opaque to
        // invisible.
        _picture->setAlpha(_running.easeFunction(elapsed - _running.time, 1, -1, _running.fadeTime));
        liveView().setVisible(true);
    } else {
        stop();
    }
}

void AnimatedZoom::placePicture(double elapsed)
{
    const auto ease = [&](double from, double to) {
        return _running.easeFunction(elapsed, from, to - from, _running.time);
    };
    _picture->setPosition({ease(_from.x(), _to.x()), ease(_from.y(), _to.y())});
    // Scale is relative to the picture's original size: on the way from 1000 to 2000 wide, an
    // eased width of 1500 gives 1.5.
    _picture->setScale(ease(_from.width(), _to.width()) / _from.width(),
                       ease(_from.height(), _to.height()) / _from.height());
}

// Can be called with no animation running; it then has no picture to remove and just makes sure
// that the live view is visible.
void AnimatedZoom::stop()
{
    _timer.stop();
    if (_picture) {
        _picture->removeFromParent();
        _picture.reset();
    }
    liveView().setVisible(true);
}

} // namespace kestrin::maplib
