#include "app/skins/TimetableBlockRenderer.h"

#include "app/skins/Theme.h"

namespace kestrin::app {

void TimetableBlockRenderer::drawBlock(const Fill& fill, const LineStyle& /*border*/)
{
    const double gap = theme::dp(1);
    const double corner = theme::dp(5);
    const double stripe = theme::dp(2.5);

    // Columns begin at fractions of a pixel, which would blur the edges.
    const QRect onPixels = QRectF(position(), size()).toRect();
    const QRectF card = QRectF(onPixels).translated(-position()).adjusted(1, 1, 1 - gap, 0);

    // The tint stays translucent, so that the bar of the current time can be seen through it.
    drawing().beginFill(fill.color, fill.alpha);
    drawing().drawRoundRect(card, corner, corner);
    drawing().beginFill(fill.color);
    drawing().drawRoundRect({card.topLeft(), QSizeF(stripe, card.height())}, stripe, corner);
    drawing().endFill();
}

} // namespace kestrin::app
