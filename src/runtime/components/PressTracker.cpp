/*
 * Turns pointer, scroller and stage events into one optional point that is set exactly while a
 * press lasts. Each way of ending goes through cancel().
 */
#include "runtime/components/PressTracker.h"

#include "runtime/components/Scroller.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin {

PressTracker::PressTracker(DisplayObject& object, std::function<void()> onChange,
                           std::function<bool(const PointerEvent&)> counts)
    : _onChange(std::move(onChange))
{
    const Trackable* owner = this;
    object.addEventListener(PointerEvent::DOWN, owner,
                            [this, &object, counts = std::move(counts)](const PointerEvent& event) {
                                if (!counts || counts(event)) {
                                    // Stored before the callback, so that isDown() is already true
                                    // in it. A further press that counts replaces the point and
                                    // reports again.
                                    _point = object.globalToLocal(event.stagePoint);
                                    _onChange();
                                }
                            });
    const auto end = [this] { cancel(); };
    object.addEventListener(PointerEvent::UP, owner, end);
    object.addEventListener(Scroller::PRESS_TAKEN, owner, end);
    object.addEventListener(DisplayObject::REMOVED_FROM_STAGE, owner, end);
}

void PressTracker::cancel()
{
    // Several endings may follow one press, such as a scroller taking it and then the release;
    // only the first is reported.
    if (_point) {
        _point.reset();
        _onChange();
    }
}

} // namespace kestrin
