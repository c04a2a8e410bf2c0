#pragma once

#include "runtime/input/GestureEvent.h"
#include "runtime/input/PointerTracker.h"

#include <QLineF>

namespace kestrin {

/// Follows two fingers from the moment when both are down, and reports a zoom or a two-finger tap.
class TwoFingerGesture {
public:
    /// The line runs from one finger to the other.
    TwoFingerGesture(EventPath path, const QLineF& fingers);

    void move(const QLineF& fingers);
    /// A finger has lifted, or the touch was taken away.
    void finish(bool cancelled);

private:
    void report(EventType<GestureEvent> type, GesturePhase phase, double scale) const;

    EventPath _path;
    QLineF _start;
    double _startTime;
    QPointF _center;
    double _reportedDistance;
    bool _zooming = false;
    bool _moved = false;
};

} // namespace kestrin
