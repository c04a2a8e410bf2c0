#pragma once

#include "runtime/time/Timer.h"

#include <QPointF>
#include <QString>

#include <utility>

namespace kestrin::maplib {

class MapScroller;
class TileMap;
class UsageReport;

/// Makes a map view follow a held pointer, and lets it coast after the release.
class MapDragger {
public:
    MapDragger(TileMap& map, MapScroller& scroller, UsageReport& usage);

    /// While this is off, a drag under way neither moves nor ends.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    double friction() const { return _friction; }
    void setFriction(double friction);

    bool isActive() const { return _state != State::Idle; }
    bool isCoasting() const { return _state == State::Coasting; }

    /// Takes hold of the map at a view pixel, also in the middle of a throw.
    void press(QPointF point);
    /// Throws the map or, without a friction, ends the drag.
    void release();
    /// Ends the drag with its events.
    void end();
    /// Ends it without them.
    void abandon();

    /// Whether the map has moved under a held pointer since this was last asked.
    bool takeDragged() { return std::exchange(_dragged, false); }

private:
    enum class State { Idle, Held, Coasting };

    void startTicking();
    void tick();

    TileMap& _map;
    MapScroller& _scroller;
    UsageReport& _usage;
    Timer _timer;
    State _state = State::Idle;
    bool _enabled = true;
    bool _dragged = false;
    double _friction;
    QPointF _startOffset;
    QPointF _point;
    double _time = 0;
    /// In pixels a millisecond.
    QPointF _velocity;
};

/// The compass direction of a movement on the screen, such as "n" or "se"; empty for no movement.
QString dragDirection(QPointF displacement);

} // namespace kestrin::maplib
