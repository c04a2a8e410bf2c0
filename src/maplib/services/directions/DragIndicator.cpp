/*
 * Draws a small white circle with a black outline and shows a tooltip with it. An update redraws
 * the circle, works out the tooltip's place from the pointer event and stores that place, so the
 * text alone can be changed later without an event.
 */
#include "maplib/services/directions/DragIndicator.h"

#include "maplib/util/Tooltip.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::maplib {

namespace {

constexpr double RADIUS = 5;
constexpr QRgb FILL_COLOR = 0xFFFFFF;
constexpr LineStyle OUTLINE{.width = 1, .color = 0x000000};

constexpr QRgb TOOLTIP_COLOR = 0xFFFFFF;
constexpr double TOOLTIP_ALPHA = 0.85;
constexpr double TOOLTIP_DELAY = 10;

} // namespace

DragIndicator::DragIndicator() : _tooltip(addNew<Tooltip>(TOOLTIP_COLOR, TOOLTIP_ALPHA, TOOLTIP_DELAY)) {}

void DragIndicator::setTooltip(std::shared_ptr<Tooltip> tooltip)
{
    addChild(tooltip);
    // Passing the present tooltip again must not remove it.
    if (tooltip != _tooltip) {
        removeChild(*_tooltip);
        _tooltip = std::move(tooltip);
    }
}

void DragIndicator::updateIndicator(const PointerEvent& event, const QString& text, bool followTarget)
{
    _tooltipText = text;
    drawing().clear();
    drawing().setLineStyle(OUTLINE);
    drawing().beginFill(FILL_COLOR);
    drawing().drawCircle({}, RADIUS);
    drawing().endFill();

    // An event without a target leaves the tooltip where the last update put it.
    if (const DisplayObject* target = event.targetObject()) {
        _tooltipPosition = followTarget ? target->position() : target->globalToLocal(event.stagePoint);
    }
    updateIndicatorText(text);
}

void DragIndicator::updateIndicatorText(const QString& text)
{
    _tooltip->showAt(_tooltipPosition, text);
}

} // namespace kestrin::maplib
