/*
 * Turns a held pointer into map movement and a release into a throw that slows down. A press
 * starts a timer, and each tick works out a step, hands it to the scroller and measures the
 * velocity that a later throw starts from. A drag finishes through end, which sends the closing
 * events, or through abandon, which sends none.
 */
#include "maplib/tilemap/view/MapDragger.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/MapScroller.h"
#include "maplib/tilemap/view/UsageReport.h"
#include "maplib/util/CommonUtil.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr double TICK_INTERVAL = 33;
/// In pixels a millisecond; a slower throw has ended.
constexpr double RESTING_SPEED = 0.05;
/// The angles above the horizontal between which a movement counts as diagonal.
constexpr double FLATTEST_DIAGONAL = 22;
constexpr double STEEPEST_DIAGONAL = 68;

int dragPercentage(QPointF displacement, const TileMap& map)
{
    // The shares of width and height are joined like the sides of a right triangle: 30 and 40 give
    // 50.
    return toInt(
        roundHalfUp(std::hypot(CommonUtil::calcPercentage(std::abs(displacement.x()), map.width()),
                               CommonUtil::calcPercentage(std::abs(displacement.y()), map.height()))));
}

} // namespace

MapDragger::MapDragger(TileMap& map, MapScroller& scroller, UsageReport& usage)
    : _map(map),
      _scroller(scroller),
      _usage(usage),
      _timer(&map, TICK_INTERVAL, [this] { tick(); }),
      _friction(TileMap::NO_THROW)
{
    // Only movement under a held pointer counts, so coasting does not swallow the next click.
    map.addEventListener(TileMapEvent::MOVE, &map, [this] { _dragged = _dragged || _state == State::Held; });
}

void MapDragger::setFriction(double friction)
{
    // Each tick divides the velocity by the friction, so a value of 1 or less would never slow the
    // throw and counts as no throw.
    _friction = friction > 1 ? friction : TileMap::NO_THROW;
}

void MapDragger::press(QPointF point)
{
    _point = point;
    // A press during a throw starts the measurement anew, so the final displacement runs from the
    // latest press.
    _startOffset = _map.dragOffset();
    _state = State::Held;
    startTicking();
    _map.dispatchEvent(TileMapEvent(TileMapEvent::MOVE_START));
}

void MapDragger::release()
{
    if (!isActive() || !_enabled) {
        return;
    }
    if (_friction == TileMap::NO_THROW) {
        end();
        return;
    }
    _state = State::Coasting;
    startTicking();
}

void MapDragger::end()
{
    if (!isActive() || !_enabled) {
        return;
    }
    const QPointF displacement = _map.dragOffset() - _startOffset;
    _usage.countMovement(displacement);
    // The state is idle before the scroller finishes and listeners run, so a call to end from one
    // of them does nothing.
    abandon();
    if (!_scroller.finish()) {
        return;
    }
    _map.dispatchEvent(TileMapEvent(TileMapEvent::MOVE_END));

    TileMapEvent event(TileMapEvent::DRAG_END);
    event.setDragDirection(dragDirection(displacement));
    event.setDragPercentage(dragPercentage(displacement, _map));
    _map.dispatchEvent(event);
}

void MapDragger::abandon()
{
    _state = State::Idle;
    _timer.stop();
}

void MapDragger::startTicking()
{
    // A running timer keeps its time, so the next tick still covers the whole span since the last
    // one.
    if (!_timer.isRunning()) {
        _time = clockTime();
        _timer.start();
    }
}

void MapDragger::tick()
{
    if (!_enabled) {
        // The state is kept, so the drag stays active; a later press or release starts the timer
        // again.
        _timer.stop();
        return;
    }
    const double elapsed = clockTime() - _time;
    // Without time passed, the velocity below would be a division by zero.
    if (elapsed <= 0) {
        return;
    }
    // The friction can be taken away in the middle of a throw.
    if (isCoasting() && _friction == TileMap::NO_THROW) {
        end();
        return;
    }

    // At friction 1.25, a throw of 1 pixel a millisecond moves 26.4 pixels in a tick of 33 ms and
    // leaves a velocity of 0.8. A pointer held still for a tick leaves zero, so a release then
    // ends at the next tick.
    const QPointF delta = isCoasting() ? _velocity / _friction * elapsed : _map.pointerPosition() - _point;
    _point += delta;
    _time += elapsed;
    _velocity = delta / elapsed;
    _usage.setPosition(_map.pixToLL(_point));
    _scroller.step(delta);

    if (isCoasting() && std::abs(_velocity.x()) < RESTING_SPEED && std::abs(_velocity.y()) < RESTING_SPEED) {
        end();
    }
}

QString dragDirection(QPointF displacement)
{
    const auto letter = [](double length, const char* negative, const char* positive) {
        return length == 0 ? QString() : QString(length < 0 ? negative : positive);
    };
    const double angle = CommonUtil::panAngle(0, 0, displacement.x(), displacement.y());
    // A nearly flat movement drops the vertical letter and a steep one the horizontal: (100, -10)
    // gives "e", (30, -40) gives "ne".
    return (angle < FLATTEST_DIAGONAL ? QString() : letter(displacement.y(), "n", "s")) +
           (angle > STEEPEST_DIAGONAL ? QString() : letter(displacement.x(), "w", "e"));
}

} // namespace kestrin::maplib
