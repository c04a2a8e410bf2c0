#pragma once

#include "runtime/events/Event.h"

#include <QPointF>

namespace kestrin {

enum class GesturePhase { Begin, Update, End };

/// A touch gesture. It goes to the object under the first finger's press and bubbles.
class GestureEvent : public Event {
public:
    /// Begins once the distance of two fingers has really changed, and always ends. Only its end has the
    /// factor 1.
    static constexpr EventType<GestureEvent> ZOOM{"gestureZoom"};
    static constexpr EventType<GestureEvent> TWO_FINGER_TAP{"gestureTwoFingerTap"};
    /// A quick stroke of one finger or the mouse. It comes between the release and the click, which a
    /// listener that acts on it takes back with `Stage::cancelClick`.
    static constexpr EventType<GestureEvent> SWIPE{"gestureSwipe"};

    explicit GestureEvent(EventType<GestureEvent> type, QPointF stagePoint = {})
        : Event(type, true), stagePoint(stagePoint)
    {
    }

    /// Midway between two fingers; where a swipe began.
    QPointF stagePoint;
    GesturePhase phase = GesturePhase::End;
    /// The zoom factors since the gesture's previous report.
    double scaleX = 1;
    double scaleY = 1;
    /// The direction of a swipe: -1, 0 or 1, growing to the right and downward.
    int offsetX = 0;
    int offsetY = 0;
};

} // namespace kestrin
