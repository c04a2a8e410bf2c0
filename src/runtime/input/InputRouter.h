#pragma once

#include "runtime/input/PointerTracker.h"
#include "runtime/input/TwoFingerGesture.h"

#include <QList>

#include <optional>

class QEvent;
class QMouseEvent;
class QTouchEvent;

namespace kestrin {

/// Sorts a stage's Qt input: the left button and a single finger are the pointer, two fingers a gesture.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : _pointer(stage) {}

    /// Returns whether the event was input that needs no further handling.
    bool route(QEvent& event);
    /// Ends the press or gesture under way.
    void cancel();

    PointerTracker& pointer() { return _pointer; }

private:
    void routeMouse(const QMouseEvent& event);
    void routeTouch(const QTouchEvent& event);
    void routeOneFinger(const QTouchEvent& event);
    void routeTwoFingers(const QTouchEvent& event);
    void finishGesture(bool cancelled);

    PointerTracker _pointer;
    std::optional<TwoFingerGesture> _gesture;
    /// The fingers that count in the touch under way, in the order in which they came down.
    QList<int> _fingers;
};

} // namespace kestrin
