#pragma once

#include "calendarlib/calendarmobile/model/DateRangeMobile.h"
#include "runtime/time/Timer.h"

#include <QPointF>

#include <optional>

namespace kestrin {
class DisplayContainer;
class DisplayObject;
class PointerEvent;
} // namespace kestrin

namespace kestrin::calendarlib {

/// From the start of the earlier day to the start of the day after the later one.
DateRangeMobile wholeDays(LocalDateTime oneDay, LocalDateTime otherDay);

/// When a press on a grid becomes a drag selection. A delay leaves room for scrolling and swiping.
enum class SelectionStart { Never, AtOnce, Delayed };

/// What a grid tells its `TouchSelection`, and hears from it.
class SelectableGrid {
public:
    virtual ~SelectableGrid() = default;

    /// Whether a press or click on that object is one on empty grid.
    virtual bool isEmptyGrid(DisplayObject* target) const = 0;
    virtual SelectionStart selectionStart() const = 0;
    /// Whether a drag over that object extends the selection.
    virtual bool extendsSelection(DisplayObject*) const { return true; }
    /// Whether a click on empty grid selects the slot under it.
    virtual bool selectsByClick(const PointerEvent&) const { return true; }
    /// Whether that slot stays selected after it was reported.
    virtual bool keepsClickedSlot() const { return false; }

    /// Follows every step of the gesture.
    virtual void selectionChanged() = 0;
    virtual void reportSelection(const PointerEvent& event) = 0;
};

/// The touch gesture of the hour grid, the all-day band and the month grid. A press on empty grid begins it,
/// and a move before the drag selection starts cancels it. A release on the grid reports the selection, a
/// release elsewhere drops it, and a click that follows no report reports the slot under it.
class TouchSelection : public Trackable {
public:
    /// `surface` is the grid's display object; the points are in its coordinates.
    TouchSelection(DisplayContainer& surface, SelectableGrid& grid);

    const std::optional<QPointF>& pressPoint() const { return _pressPoint; }
    /// None until the finger has moved during a drag selection.
    const std::optional<QPointF>& movePoint() const { return _movePoint; }
    bool isSelecting() const { return _selecting; }

private:
    QPointF pointOf(const PointerEvent& event) const;
    void press(const PointerEvent& event);
    void start();
    void move(const PointerEvent& event);
    void release(const PointerEvent& event);
    void click(const PointerEvent& event);
    void reportAndReset(const PointerEvent& event);
    void reset();

    DisplayContainer& _surface;
    SelectableGrid& _grid;
    std::optional<QPointF> _pressPoint;
    std::optional<QPointF> _movePoint;
    bool _selecting = false;
    bool _reported = false;
    Timer _delayedStart;
};

} // namespace kestrin::calendarlib
