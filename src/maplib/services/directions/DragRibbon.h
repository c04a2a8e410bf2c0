#pragma once

#include "maplib/services/directions/DragEvent.h"
#include "maplib/services/directions/Ribbon.h"

namespace kestrin {
class PointerEvent;
}

namespace kestrin::maplib {

class DragIndicator;

/// One leg of a draggable route. While the pointer is on it, it shows an indicator there and keeps the map
/// from being dragged; dragging the indicator sends `DragEvent`s.
class DragRibbon : public Ribbon {
public:
    /// Legs count from 1, so the number is also the index of the location that ends the leg.
    DragRibbon(int legNumber, std::shared_ptr<RouteSettings> settings);

    int legNumber() const { return _legNumber; }

    /// Whether the indicator is pressed.
    bool isDragging() const { return _isDragging; }
    void setIsDragging(bool dragging) { _isDragging = dragging; }

    /// Without an indicator the line ignores the pointer.
    const std::shared_ptr<DragIndicator>& dragIndicator() const { return _dragIndicator; }
    void setDragIndicator(std::shared_ptr<DragIndicator> indicator);

    /// Makes the line deaf to the pointer for good.
    void removeAllEventListeners();

private:
    void onRollOver(const PointerEvent& event);
    void onRollOut();
    void onPress();
    void onPointerMove();
    void onRelease();

    void followPointer();
    void letGo();
    void send(DragEvent::Type type);

    int _legNumber;
    std::shared_ptr<DragIndicator> _dragIndicator;
    bool _isHovered = false;
    bool _isDragging = false;
    /// The stage whose pointer the line follows, from the roll-over until it lets go.
    WeakRef<Stage> _heldStage;
};

} // namespace kestrin::maplib
