#pragma once

#include "runtime/components/ScrollGroup.h"
#include "runtime/time/Timer.h"

#include <deque>

namespace kestrin {

class PointerEvent;

enum class ScrollPolicy { Auto, Off };

/// Scrolls its viewport vertically with the finger, and lets it glide on after a throw.
class Scroller : public Component {
public:
    /// Goes to the object under a press that has turned into scrolling, and bubbles. No click follows.
    static constexpr EventType<Event> PRESS_TAKEN{"pressTaken"};

    explicit Scroller(std::shared_ptr<ScrollGroup> viewport);

    ScrollGroup& viewport() const { return *_viewport; }
    /// With `Off` only the program moves the viewport.
    ScrollPolicy verticalScrollPolicy() const { return _policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy);

protected:
    void updateDisplayList() override { _viewport->setSize(size()); }

private:
    struct Sample {
        double time = 0;
        double y = 0;
    };

    void press(const PointerEvent& event);
    void move(const PointerEvent& event);
    void release(const PointerEvent& event);
    void takePress();
    void forgetOldSamples();
    void glide();
    void scrollBy(double distance);

    std::shared_ptr<ScrollGroup> _viewport;
    ScrollPolicy _policy = ScrollPolicy::Auto;
    WeakRef<DisplayObject> _pressed;
    std::optional<QPointF> _pressPoint;
    bool _dragging = false;
    double _lastY = 0;
    std::deque<Sample> _samples;
    /// Pixels of scrolling per millisecond.
    double _velocity = 0;
    Timer _glide;
};

} // namespace kestrin
