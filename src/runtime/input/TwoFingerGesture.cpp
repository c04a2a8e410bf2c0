/*
 * Watches the distance and the midpoint of two fingers. A zoom begins when the distance has
 * changed by 8, and if none has begun by the end, a short touch whose midpoint stayed in place is
 * a tap.
 */
#include "runtime/input/TwoFingerGesture.h"

#include "runtime/display/Geometry.h"
#include "runtime/time/Clock.h"

#include <algorithm>

namespace kestrin {
namespace {

/// Resting fingers tremble by less than this.
constexpr double SLOP = 8;
constexpr double TAP_TIME = 400;

double distanceOf(const QLineF& fingers)
{
    // At least 1, because `move` divides by it.
    return std::max(1.0, fingers.length());
}

} // namespace

TwoFingerGesture::TwoFingerGesture(EventPath path, const QLineF& fingers)
    : _path(std::move(path)),
      _start(fingers),
      _startTime(clockTime()),
      _center(fingers.center()),
      _reportedDistance(distanceOf(fingers))
{
}

void TwoFingerGesture::move(const QLineF& fingers)
{
    _center = fingers.center();
    // Stays set even if the fingers return to where they began.
    _moved = _moved || distanceBetween(_center, _start.center()) > SLOP;

    const double distance = distanceOf(fingers);
    // Smaller changes add up, as the reported distance stays. From 100, a move to 104 is silent,
    // 110 begins the zoom with 1.1, and 111 updates it with 111 / 110.
    if (std::abs(distance - _reportedDistance) < (_zooming ? 1 : SLOP)) {
        return;
    }
    const GesturePhase phase = std::exchange(_zooming, true) ? GesturePhase::Update : GesturePhase::Begin;
    const double previous = std::exchange(_reportedDistance, distance);
    report(GestureEvent::ZOOM, phase, distance / previous);
}

void TwoFingerGesture::finish(bool cancelled)
{
    if (_zooming) {
        report(GestureEvent::ZOOM, GesturePhase::End, 1);
    } else if (!cancelled && !_moved && clockTime() - _startTime <= TAP_TIME) {
        report(GestureEvent::TWO_FINGER_TAP, GesturePhase::End, 1);
    }
}

void TwoFingerGesture::report(EventType<GestureEvent> type, GesturePhase phase, double scale) const
{
    GestureEvent event(type, {std::floor(_center.x()), std::floor(_center.y())});
    event.phase = phase;
    event.scaleX = event.scaleY = scale;
    // A copy of the path, which outlives this gesture if a listener ends it.
    EventDispatcher::dispatchAlong(EventPath(_path), event);
}

} // namespace kestrin
