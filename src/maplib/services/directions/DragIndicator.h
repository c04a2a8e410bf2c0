#pragma once

#include "runtime/display/DisplayContainer.h"

namespace kestrin {
class PointerEvent;
}

namespace kestrin::maplib {

class Tooltip;

/// A small circle with a tooltip that marks where a leg line is grabbed.
class DragIndicator : public DisplayContainer {
public:
    DragIndicator();

    /// The text of the last `updateIndicator`.
    const QString& tooltipText() const { return _tooltipText; }
    void setTooltipText(const QString& text) { _tooltipText = text; }
    const std::shared_ptr<Tooltip>& tooltip() const { return _tooltip; }
    /// The tooltip must not be null.
    void setTooltip(std::shared_ptr<Tooltip> tooltip);

    /// Draws the circle and shows the tooltip, at the position of the event's target or else at the
    /// pointer's position within that target.
    void updateIndicator(const PointerEvent& event, const QString& text = {}, bool followTarget = true);
    /// Shows the tooltip again in the same place with another text.
    void updateIndicatorText(const QString& text);

private:
    std::shared_ptr<Tooltip> _tooltip;
    QString _tooltipText;
    QPointF _tooltipPosition;
};

} // namespace kestrin::maplib
