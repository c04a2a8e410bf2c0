/*
 * Draws a calendar item as a filled rectangle with a label, and turns presses on it into events
 * that are dispatched on the item's calendar. A pointer down opens a press and starts the timer;
 * the click and the timer then compete for that press, and whichever takes it first reports it.
 * The pressed look runs separately, from the press tracker through setIsDown to the other blocks
 * of the same item.
 */
#include "calendarlib/calendarmobile/renderers/CalendarItemRendererMobile.h"

#include "calendarlib/calendarmobile/DVCalendarMobile.h"
#include "runtime/components/Label.h"

#include <utility>

namespace kestrin::calendarlib {

namespace {

/// A gradient this much larger than any block stays close to white.
constexpr QRectF GRADIENT_BOX{-819.2, -819.2, 1638.4, 1638.4};

bool isShownAsBar(const CalendarItemMobile& item)
{
    // Without a calendar, or with one of another class, the cast gives null and isAllDay alone
    // decides.
    const auto* calendar = dynamic_cast<const DVCalendarMobile*>(item.calendar.get());
    return item.isAllDay() || (calendar && calendar->isMonthView());
}

} // namespace

CalendarItemRendererMobile::CalendarItemRendererMobile()
    : ICalendarMobileDataRenderer(STYLE_CLASS),
      _label(addNew<Label>()),
      _press(*this, [this] { pressChanged(); }),
      _longPressTimer(
          this, 0, [this] { longPress(); }, 1)
{
    _label->setWordWrap(true);
    setPointerChildren(false);
    addEventListener(PointerEvent::DOWN, this, &CalendarItemRendererMobile::beginPress);
    addEventListener(PointerEvent::CLICK, this, &CalendarItemRendererMobile::click);
}

void CalendarItemRendererMobile::setData(ItemPtr item)
{
    // Setting the item that is already held leaves a running press alone, so a refresh does not
    // swallow a click.
    if (item != data()) {
        _press.cancel();
        _openPress.reset();
    }
    ICalendarMobileDataRenderer::setData(std::move(item));
}

void CalendarItemRendererMobile::setIsDown(bool down)
{
    // The new state is stored before it is passed on, which ends the recursion between linked
    // blocks. A press on an extra block goes to the primary one, which passes it to all its extra
    // blocks; the call that comes back to the first finds nothing to change.
    if (std::exchange(_isDown, down) == down) {
        return;
    }
    invalidateDisplayList();
    for (const BlockPtr& block :
         primaryItemRenderer ? BlockList{primaryItemRenderer.lock()} : extraBlocks()) {
        if (auto* linked = dynamic_cast<CalendarItemRendererMobile*>(block.get())) {
            linked->setIsDown(down);
        }
    }
}

void CalendarItemRendererMobile::commitProperties()
{
    _label->setFormat(style().textFormat());
    if (data()) {
        _label->setCaption(data()->label);
        invalidateDisplayList();
    }
}

void CalendarItemRendererMobile::updateDisplayList()
{
    drawing().clear();
    if (isVisible() && data()) {
        const Fill fill = currentFill();
        // A fully transparent fill takes its border with it: the line style with alpha 0 makes
        // drawBlock skip the outline.
        drawBlock(fill,
                  fill.alpha > 0 ? style().line("border", _isDown ? "Down" : "") : LineStyle{.alpha = 0});
        placeLabel();
    }
}

Fill CalendarItemRendererMobile::currentFill() const
{
    // The item's own colour comes first, then the style's default, then 0. The pressed look falls
    // back on the same colour if the style has none for it.
    const QRgb color = data()->color.value_or(style().color("defaultBackgroundColor").value_or(0));
    if (_isDown) {
        return {style().color("backgroundColorDown").value_or(color), style().number("backgroundAlphaDown")};
    }
    return {color, style().number("backgroundAlpha")};
}

void CalendarItemRendererMobile::drawBlock(const Fill& fill, const LineStyle& border)
{
    if (border.alpha > 0) {
        drawing().setLineStyle(border);
    }
    if (style().flag("useGradientFill")) {
        drawing().beginFill(Gradient{.kind = Gradient::Kind::Radial,
                                     .stops = {{0xFFFFFF, fill.alpha, 0}, {fill.color, fill.alpha, 255}},
                                     .box = GRADIENT_BOX});
    } else {
        drawing().beginFill(fill.color, fill.alpha);
    }
    drawing().drawRect({{}, size()});
    drawing().endFill();
}

void CalendarItemRendererMobile::placeLabel()
{
    // The kind is appended to the style name, so a bar reads "paddingLeftAllDayEvent" where a
    // timed block reads "paddingLeft".
    const std::string kind = isShownAsBar(*data()) ? "AllDayEvent" : "";
    const auto padding = [&](const char* side) { return style().number(side + kind); };
    const QRectF inner = QRectF({}, size())
                             .marginsRemoved({padding("paddingLeft"), padding("paddingTop"),
                                              padding("paddingRight"), padding("paddingBottom")});

    // Paddings can use up a small block: a width of 10 with 6 on both sides leaves -2, which is
    // not valid, so the label is hidden and keeps its old bounds.
    _label->setVisible(inner.isValid());
    if (inner.isValid()) {
        _label->setBounds(inner);
    }
}

void CalendarItemRendererMobile::beginPress(const PointerEvent& event)
{
    _openPress = event;
    // The delay is read at each press, so a changed style applies from the next one.
    _longPressTimer.setDelay(style().number("longPressDelay"));
    _longPressTimer.restart();
}

void CalendarItemRendererMobile::pressChanged()
{
    setIsDown(_press.isDown());
    if (!_press.isDown()) {
        // Only the timer ends here. _openPress stays, because a click that follows the release
        // still has to find it.
        _longPressTimer.stop();
    }
}

void CalendarItemRendererMobile::click(const PointerEvent& event)
{
    // Empty after a long press, so the click that ends that press reports nothing more.
    if (std::exchange(_openPress, std::nullopt)) {
        dispatchItemEvent(event, CalendarEventMobile::ITEM_CLICK);
    }
}

void CalendarItemRendererMobile::longPress()
{
    // The timer brings no pointer event, so the one stored by beginPress serves as the source.
    if (const auto press = std::exchange(_openPress, std::nullopt)) {
        dispatchItemEvent(*press, CalendarEventMobile::ITEM_LONG_PRESS);
    }
}

void CalendarItemRendererMobile::dispatchItemEvent(const PointerEvent& source,
                                                   EventType<CalendarEventMobile> type) const
{
    const ItemPtr& item = data();
    if (!item || !item->calendar) {
        return;
    }
    auto event = CalendarEventMobile::cloneFromMouseEvent(source, type, item->dateRange().start(),
                                                          item->dateRange().end());
    event.item = item->calendarObject;
    event.column = item->column;
    item->calendar->dispatchEvent(event);
}

} // namespace kestrin::calendarlib
