#pragma once

#include "runtime/display/Drawing.h"

namespace kestrin::maplib {

/// Draws the shadow of an icon: an ellipse of that size at the origin, which fades out towards its edge.
inline void drawSoftShadow(Drawing& drawing, QSizeF size)
{
    constexpr double CENTER_ALPHA = 0.3;

    const QRectF box({}, size);
    drawing.beginFill({.kind = Gradient::Kind::Radial,
                       .stops = {{0x000000, CENTER_ALPHA, 0}, {0x000000, 0, 255}},
                       .box = box});
    drawing.drawRect(box);
    drawing.endFill();
}

} // namespace kestrin::maplib
