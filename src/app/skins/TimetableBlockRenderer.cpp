#include "app/skins/TimetableBlockRenderer.h"

#include "app/skins/Theme.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace kestrin::app {

namespace {

/// The fill as it would look on the page, but opaque, so that the grid does not show through.
QRgb shadeOf(const Fill& fill)
{
    const auto mix = [&](int (*channel)(QRgb)) {
        return toInt(std::lerp(channel(theme::CARD), channel(fill.color), fill.alpha));
    };
    return qRgb(mix(qRed), mix(qGreen), mix(qBlue));
}

} // namespace

void TimetableBlockRenderer::drawBlock(const Fill& fill, const LineStyle& /*border*/)
{
    const double gap = theme::dp(1);
    const double corner = theme::dp(6);
    const double stripe = theme::dp(2.5);

    // Columns begin at fractions of a pixel, which would blur the edges.
    const QRect onPixels = QRectF(position(), size()).toRect();
    const QRectF card = QRectF(onPixels).translated(-position()).adjusted(1, 1, 1 - gap, 0);

    drawing().beginFill(fill.color);
    drawing().drawRoundRect({card.topLeft(), QSizeF(std::min(card.width(), corner + stripe), card.height())},
                            corner, corner);
    drawing().beginFill(shadeOf(fill));
    drawing().drawRect(
        {card.left() + stripe, card.top(), std::min(corner, card.width() - stripe), card.height()});
    drawing().beginFill(shadeOf(fill));
    drawing().drawRoundRect(card.adjusted(stripe, 0, 0, 0), corner, corner);
    drawing().endFill();
}

} // namespace kestrin::app
