/*
 * Turns a request to move the view into a series of timer ticks, each of which hands a small
 * offset to the scroller. The requests by position, point or heading end in slideBy(), unless
 * panTo() jumps. _sliding turns new requests away from the start of a slide until its last tick or
 * unblock(). A position that a projection hides is approached by repeated pans, each one started
 * by the end of the one before.
 */
#include "maplib/tilemap/view/MapSlider.h"

#include "maplib/tilemap/Projection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "maplib/tilemap/view/MapScroller.h"
#include "maplib/tilemap/view/UsageReport.h"
#include "maplib/tilemap/view/Viewport.h"
#include "runtime/Numbers.h"
#include "runtime/time/Timer.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

/// How far outside the view a position may lie to be slid to.
constexpr double NEARBY = 100;
/// The pan that looks for a position on the far side of a projection.
constexpr double SEARCH_PERCENT = 30;

QPointF wholeMiddle(const TileMap& map)
{
    return floored(QPointF(map.width() / 2, map.height() / 2));
}

/// The heading of the great circle from one position to another, as it sets out.
QPoint headingBetween(const LatLng& from, const LatLng& to)
{
    const double dLng = to.lngRadians() - from.lngRadians();
    const double east = std::sin(dLng) * std::cos(to.latRadians());
    const double north = std::cos(from.latRadians()) * std::sin(to.latRadians()) -
                         std::sin(from.latRadians()) * std::cos(to.latRadians()) * std::cos(dLng);
    // atan2 gives -180 to 180 degrees, so 360 is added before the remainder to keep the bearing
    // from being negative. Due west is -90, which becomes 270.
    const int bearing = toInt(ConvertUtil::radianToDegree(std::atan2(east, north)) + 360) % 360;
    const auto sideOf = [](int degrees) { return degrees % 180 == 0 ? 0 : (degrees % 360 < 180 ? 1 : -1); };
    // Bearing 45 gives {1, -1}, north-east, as y grows to the south; 270 gives {-1, 0}. The two
    // sides are never both 0, so a heading always leads somewhere.
    return {sideOf(bearing), -sideOf(bearing + 90)};
}

} // namespace

// One running slide. Its timer's callback holds this object's address, so a slide must stay where
// it was built. The step count is copied, so setSteps() doesn't disturb a slide under way.
struct MapSlider::Slide {
    Slide(MapSlider& slider, QPointF total)
        : total(total),
          steps(slider._steps),
          timer(
              &slider._map, slider._delay, [&slider, this] { slider.advance(*this); }, steps)
    {
    }

    QPointF total;
    QPointF soFar;
    int steps;
    Timer timer;
};

MapSlider::MapSlider(TileMap& map, MapScroller& scroller, UsageReport& usage)
    : _map(map), _scroller(scroller), _usage(usage)
{
}

// Defined here because the list's element type is incomplete in the header.
MapSlider::~MapSlider() = default;

void MapSlider::setSteps(int steps)
{
    _steps = std::max(steps, 1);
}

void MapSlider::setDelay(double delay)
{
    if (delay > 0) {
        _delay = delay;
    }
}

void MapSlider::slideBy(QPointF offset)
{
    if (_sliding || !isFinite(offset)) {
        return;
    }
    _map.dispatchEvent(TileMapEvent(TileMapEvent::MOVE_START));
    _sliding = true;
    // A list builds the slide in place and never moves it, which the timer's callback relies on.
    _slides.emplace_back(*this, offset).timer.start();
    _usage.countMovement(offset);
}

void MapSlider::slideTo(QPointF point)
{
    if (isHidden(point)) {
        slideTo(_target);
    } else {
        slideBy(wholeMiddle(_map) - point);
    }
}

void MapSlider::slideTo(const LatLng& position)
{
    if (_sliding) {
        return;
    }
    _target = position;
    if (const QPointF point = _map.llToPix(position); isHidden(point)) {
        panTowardsHiddenTarget();
    } else {
        slideTo(point);
    }
}

void MapSlider::panTo(const LatLng& position)
{
    const QPointF point = _map.llToPix(position);
    const auto isNear = [](double at, double length) { return at > -NEARBY && at < length + NEARBY; };
    if (isHidden(point) || isNear(point.x(), _map.width()) || isNear(point.y(), _map.height())) {
        slideTo(position);
    } else {
        _map.setCenter(position);
    }
}

void MapSlider::pan(QPoint heading, double percent)
{
    // The view moves against its content, hence the minus signs: heading {1, 0} and 50 percent of
    // a 400 by 300 view slide the content by -200, 0.
    const QPointF share = floored(QPointF(_map.width(), _map.height()) * percent / 100);
    slideBy({-heading.x() * share.x(), -heading.y() * share.y()});
}

void MapSlider::advance(Slide& slide)
{
    const int step = slide.timer.currentCount();
    // Each tick works out the whole distance reached and steps by the difference, so flooring
    // errors don't add up. A total of 10 in 6 steps reaches 1, 3, 5, 6, 8 and 10.
    const QPointF reached = floored(slide.total * step / slide.steps);
    _scroller.step(reached - std::exchange(slide.soFar, reached));
    if (step < slide.steps) {
        return;
    }
    // The slide and its timer end here, so nothing below may use the parameter. _sliding must be
    // cleared before MOVE_END goes out, or resumeSlideToTarget() would find its request ignored.
    _slides.remove_if([ended = &slide](const Slide& other) { return &other == ended; });
    _sliding = false;
    _scroller.finish();
    _map.dispatchEvent(TileMapEvent(TileMapEvent::MOVE_END));
}

void MapSlider::panTowardsHiddenTarget()
{
    _map.addEventListener(TileMapEvent::MOVE_END, this, &MapSlider::resumeSlideToTarget);
    pan(headingBetween(_map.center(), _target), SEARCH_PERCENT);
}

void MapSlider::resumeSlideToTarget()
{
    // The listener goes first, because slideTo() adds it again if the target is still hidden.
    _map.removeEventListeners(this);
    slideTo(_target);
}

bool MapSlider::isHidden(QPointF point) const
{
    return point == Projection::HIDDEN && _map.showingProjection();
}

} // namespace kestrin::maplib
