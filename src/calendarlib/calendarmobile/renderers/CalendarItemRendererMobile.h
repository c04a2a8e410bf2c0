#pragma once

#include "calendarlib/calendarmobile/event/CalendarEventMobile.h"
#include "calendarlib/calendarmobile/interfaces/ICalendarMobileDataRenderer.h"
#include "runtime/components/PressTracker.h"
#include "runtime/time/Timer.h"

namespace kestrin {
class Label;
}

namespace kestrin::calendarlib {

/// The default block: a rectangle in the entry's colour with its wrapped label. It reports "itemClick" and
/// "itemLongPress" on the calendar. A press ends without either when the block is given another item.
class CalendarItemRendererMobile : public ICalendarMobileDataRenderer {
public:
    static constexpr std::string_view STYLE_CLASS = "CalendarItemRendererMobile";

    CalendarItemRendererMobile();

    void setData(ItemPtr item) override;
    const Label& label() const { return *_label; }

    /// The pressed look, which all blocks of an item share.
    bool isDown() const { return _isDown; }
    void setIsDown(bool down);

protected:
    /// Draws on a drawing that was just cleared. The fill and the border are those of the present look.
    virtual void drawBlock(const Fill& fill, const LineStyle& border);

    void commitProperties() override;
    void updateDisplayList() override;

private:
    Fill currentFill() const;
    void placeLabel();

    void beginPress(const PointerEvent& event);
    void pressChanged();
    void click(const PointerEvent& event);
    void longPress();
    void dispatchItemEvent(const PointerEvent& source, EventType<CalendarEventMobile> type) const;

    std::shared_ptr<Label> _label;
    PressTracker _press;
    /// The last press, for as long as it can still become a click or a long press.
    std::optional<PointerEvent> _openPress;
    Timer _longPressTimer;
    bool _isDown = false;
};

} // namespace kestrin::calendarlib
