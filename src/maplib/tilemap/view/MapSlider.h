#pragma once

#include "maplib/LatLng.h"
#include "runtime/Trackable.h"

#include <QPoint>
#include <QPointF>

#include <list>

namespace kestrin::maplib {

class MapScroller;
class TileMap;
class UsageReport;

/// Moves a map view in a few timed steps. Every request is ignored while a slide runs.
class MapSlider : public Trackable {
public:
    MapSlider(TileMap& map, MapScroller& scroller, UsageReport& usage);
    ~MapSlider() override;

    int steps() const { return _steps; }
    /// A slide has at least one step.
    void setSteps(int steps);
    double delay() const { return _delay; }
    /// Ignores a delay that is not positive.
    void setDelay(double delay);

    bool isSliding() const { return _sliding; }
    /// Lets the map take requests again. The steps of a running slide still come.
    void unblock() { _sliding = false; }

    /// Moves the content by the offset.
    void slideBy(QPointF offset);
    /// These bring their argument to the view's centre.
    void slideTo(QPointF point);
    void slideTo(const LatLng& position);
    /// Jumps when the position is far from the view along both axes.
    void panTo(const LatLng& position);
    /// Moves the view by a percentage of its size. Each coordinate of the heading is -1, 0 or 1, growing
    /// to the east and to the south.
    void pan(QPoint heading, double percent);

private:
    struct Slide;

    void advance(Slide& slide);
    void panTowardsHiddenTarget();
    void resumeSlideToTarget();
    bool isHidden(QPointF point) const;

    TileMap& _map;
    MapScroller& _scroller;
    UsageReport& _usage;
    int _steps = 6;
    double _delay = 33;
    bool _sliding = false;
    std::list<Slide> _slides;
    LatLng _target;
};

} // namespace kestrin::maplib
