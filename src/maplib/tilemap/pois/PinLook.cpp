/*
 * Draws the body and soft shadow of a pin from its style and lets pins of equal styles share the
 * result. A request first looks through a list of weak references for a living look of an equal
 * style, and only without one are the parts drawn anew. The list owns nothing, so the callers'
 * pointers keep a look alive.
 */
#include "maplib/tilemap/pois/PinLook.h"

#include "maplib/tilemap/pois/SoftShadow.h"

#include <algorithm>
#include <numbers>

namespace kestrin::maplib {

namespace {

// All lengths are in pin widths.
constexpr QPointF HEAD_CENTER{0.5, 0.5};
constexpr QPointF END_OF_MISSING_TAIL{0.6, 1};
constexpr double DOT_RADIUS = 0.16;
constexpr double GRADIENT_LEFT = -0.65;
constexpr QSizeF SHADOW_SIZE{1.3, 0.35};
// The shadow starts half its height above the tip: 1.4 - 0.35 / 2 = 1.225, which is 39.2 for a pin
// 32 wide.
constexpr QPointF SHADOW_AT_TIP{0.45, PinStyle::HEIGHT_WITH_TAIL - SHADOW_SIZE.height() / 2};
constexpr QPointF SHADOW_AT_HEAD{0.45, 0.72};

Gradient headGradient(const PinStyle& style)
{
    Gradient gradient{.kind = style.gradientKind,
                      .box = {GRADIENT_LEFT * style.width, 0, style.width, style.width},
                      .rotation = std::numbers::pi / 4,
                      .spread = style.gradientSpread,
                      .interpolation = style.gradientInterpolation};
    // The shortest list decides: three colours with two alphas and two ratios give two stops, and
    // an empty list gives none.
    const size_t count = std::min({style.colors.size(), style.alphas.size(), style.ratios.size()});
    for (size_t i = 0; i < count; ++i) {
        gradient.stops.push_back({style.colors[i], style.alphas[i], style.ratios[i]});
    }
    return gradient;
}

void drawBody(Drawing& drawing, const PinStyle& style)
{
    const double w = style.width;
    // The outline starts at the tail's first corner even when the tail is left out, so the tail
    // may not be empty.
    const QPointF start = style.tail.front() * w;
    drawing.setLineStyle(style.border);
    drawing.beginFill(headGradient(style));
    drawing.moveTo(start);
    if (style.useIconTail) {
        for (size_t i = 1; i < style.tail.size(); ++i) {
            drawing.lineTo(style.tail[i] * w);
        }
    } else {
        drawing.lineTo(END_OF_MISSING_TAIL * w);
    }
    drawing.curveTo({w, w}, {w, w / 2});
    drawing.curveTo({w, 0}, {w / 2, 0});
    drawing.curveTo({0, 0}, {0, w / 2});
    drawing.curveTo({0, w}, start);
    drawing.endFill();
}

void drawCircle(Drawing& drawing, const PinStyle& style)
{
    drawing.setLineStyle(style.circleBorder);
    drawing.beginFill(style.circleColor, style.circleAlpha);
    drawing.drawCircle(HEAD_CENTER * style.width, DOT_RADIUS * style.width);
    drawing.endFill();
}

} // namespace

std::shared_ptr<PinLook> PinLook::of(const PinStyle& style)
{
    // Pins come in a few styles, so a list serves; a look lasts while a pin has it.
    static std::vector<std::weak_ptr<PinLook>> looks;
    for (const auto& each : looks) {
        if (auto look = each.lock(); look && look->style == style) {
            return look;
        }
    }
    // Swept only before a look is added, outside the loop above, whose iterators erasing would
    // invalidate.
    std::erase_if(looks, [](const auto& each) { return each.expired(); });
    auto look = std::make_shared<PinLook>();
    look->style = style;
    drawBody(look->body.drawing(), style);
    if (style.useInnerCircle) {
        drawCircle(look->body.drawing(), style);
    }
    drawSoftShadow(look->shadow.drawing(), SHADOW_SIZE * style.width);
    looks.push_back(look);
    return look;
}

QPointF PinLook::shadowPosition() const
{
    return (style.useIconTail ? SHADOW_AT_TIP : SHADOW_AT_HEAD) * style.width;
}

} // namespace kestrin::maplib
