/*
 * Turns a press into a drag once the finger has clearly moved up or down, and a quick release into
 * a glide. Presses start on the scroller, but moves are followed on the stage, so a finger that
 * leaves the scroller keeps dragging. Recent positions are kept as samples for the speed of the
 * throw.
 */
#include "runtime/components/Scroller.h"

#include "runtime/display/Stage.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/platform/Platform.h"

#include <cmath>
#include <utility>

namespace kestrin {

namespace {

/// How far a finger may wander before it scrolls.
constexpr double SLOP_IN_INCHES = 0.05;
/// The speed of a throw is that of the finger over this many milliseconds before the release.
constexpr double THROW_WINDOW = 100;
// A glide starting at 1 pixel per millisecond drops below the minimum speed on its 69th step.
constexpr double SPEED_KEPT_PER_FRAME = 0.95;
constexpr double MIN_GLIDE_SPEED = 0.03;

} // namespace

Scroller::Scroller(std::shared_ptr<ScrollGroup> viewport)
    : _viewport(std::move(viewport)), _glide(this, FRAME_INTERVAL, [this] { glide(); })
{
    addChild(_viewport);
    addEventListener(PointerEvent::DOWN, this, &Scroller::press);
    addEventListener(PointerEvent::UP, this, &Scroller::release);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy policy)
{
    _policy = policy;
    if (policy == ScrollPolicy::Off) {
        _glide.stop();
    }
}

void Scroller::press(const PointerEvent& event)
{
    Stage* onStage = stage();
    if (!onStage) {
        return;
    }
    onStage->addEventListener(PointerEvent::MOVE, this, &Scroller::move);
    _pressed = event.targetObject();
    _pressPoint = event.stagePoint;
    _lastY = event.stagePoint.y();
    _samples = {{clockTime(), _lastY}};
    _dragging = false;

    // A finger that catches the gliding content holds it, and taps nothing.
    if (_glide.isRunning()) {
        _glide.stop();
        takePress();
    }
}

void Scroller::move(const PointerEvent& event)
{
    if (!_pressPoint || _policy == ScrollPolicy::Off || _viewport->maxVerticalScrollPosition() <= 0) {
        return;
    }
    if (!_dragging) {
        const QPointF moved = event.stagePoint - *_pressPoint;
        // The distance counts from the press, so slow moves add up. At a density of 160 the slop
        // is 8 pixels: a move of (3, 10) scrolls, while (12, 10) does not because it goes more
        // sideways.
        if (std::abs(moved.y()) <= std::max(SLOP_IN_INCHES * platform().density, std::abs(moved.x()))) {
            return;
        }
        takePress();
    }

    const double y = event.stagePoint.y();
    // On the first scrolling move _lastY is still that of the press, so the content catches up
    // with the finger. From 300 to 290 it scrolls on by 10.
    scrollBy(std::exchange(_lastY, y) - y);
    _samples.push_back({clockTime(), y});
    forgetOldSamples();
}

void Scroller::release(const PointerEvent& event)
{
    if (Stage* onStage = stage()) {
        onStage->removeEventListener(PointerEvent::MOVE, this, &Scroller::move);
    }
    _pressPoint.reset();
    // A finger that rested longer than the window before letting go leaves no samples, and so
    // throws nothing.
    forgetOldSamples();
    if (!std::exchange(_dragging, false) || event.cancelled || _samples.empty()) {
        return;
    }

    // At least one frame long, so that samples close together give neither a division by zero nor
    // a huge speed.
    const double duration = std::max(clockTime() - _samples.front().time, FRAME_INTERVAL);
    // A finger going from 300 up to 240 within 100 milliseconds gives 0.6, and positive speeds
    // scroll towards the end.
    _velocity = (_samples.front().y - _lastY) / duration;
    if (std::abs(_velocity) >= MIN_GLIDE_SPEED) {
        _glide.start();
    }
}

void Scroller::takePress()
{
    _dragging = true;
    if (Stage* onStage = stage()) {
        onStage->cancelClick();
    }
    // The pressed object may be gone by now, as the reference is weak.
    if (_pressed) {
        _pressed->dispatchEvent(Event(PRESS_TAKEN, true));
    }
}

void Scroller::forgetOldSamples()
{
    while (!_samples.empty() && clockTime() - _samples.front().time > THROW_WINDOW) {
        _samples.pop_front();
    }
}

void Scroller::glide()
{
    const double before = _viewport->verticalScrollPosition();
    scrollBy(_velocity * FRAME_INTERVAL);
    _velocity *= SPEED_KEPT_PER_FRAME;
    // A position that no longer changes means that the content has reached its end.
    if (std::abs(_velocity) < MIN_GLIDE_SPEED || _viewport->verticalScrollPosition() == before) {
        _glide.stop();
    }
}

void Scroller::scrollBy(double distance)
{
    _viewport->setVerticalScrollPosition(_viewport->verticalScrollPosition() + distance);
}

} // namespace kestrin
