/*
 * Draws the backdrop with two child shapes, a blurred shadow and the box on top of it. The
 * constructor sets up the shapes and the blur once. Each `draw` then replaces the contents of both
 * from the style and keeps the pointer's direction for `pointsUp`.
 */
#include "maplib/tilemap/PointerBox.h"

#include "maplib/tilemap/PointerBoxStyle.h"
#include "maplib/tilemap/util/drawing/ShapeUtil.h"

namespace kestrin::maplib {

namespace {

constexpr double SHADOW_BLUR = 5;
/// The shadow's pointer moves by both of these, its box only down.
constexpr QPointF SHADOW_OFFSET{4, 3};

} // namespace

PointerBox::PointerBox() : _shadow(addNew<VectorShape>()), _box(addNew<VectorShape>())
{
    _shadow->setEffects({BlurEffect{SHADOW_BLUR, SHADOW_BLUR}});
}

void PointerBox::draw(const PointerBoxStyle& style, const QRectF& rect, bool pointerUp, Colors colors)
{
    _pointsUp = pointerUp;
    const double border = style.borderSize();
    const QSizeF pointer(style.triangleWidth(), style.triangleHeight());
    const double pointerX = border + style.triangleXOffset();
    const ShapeUtil::Corners corners{style.isBackgroundRounded(),
                                     {style.backgroundEllipseWidth(), style.backgroundEllipseHeight()}};
    const auto outline = [&](Drawing& drawing, const QRectF& box, QSizeF size, double x) {
        ShapeUtil::drawBackgroundWithTriangle(drawing, box, corners, {size, x, pointerUp});
    };

    Drawing& shadow = _shadow->drawing();
    // Cleared even when the style has no shadow, or one drawn earlier would stay.
    shadow.clear();
    if (style.useShadow()) {
        shadow.beginFill(colors.shadow, style.shadowAlpha());
        outline(shadow, rect.translated(0, SHADOW_OFFSET.y()), pointer, pointerX + SHADOW_OFFSET.x());
        shadow.endFill();
    }

    // Two outlines in one fill paint only the ring between them.
    const QRectF inner = rect.adjusted(0, border, -2 * border, -border);
    Drawing& box = _box->drawing();
    box.clear();
    box.beginFill(style.borderColor(), style.borderAlpha());
    // The outer pointer is wider by the border and starts half a border earlier, which centres it
    // on the inner one: with the default style its base runs from 40.5 to 61.5, the inner one's
    // from 41 to 61.
    outline(box, rect, pointer + QSizeF(border, border), pointerX - border / 2);
    outline(box, inner, pointer, pointerX);
    box.endFill();

    // The ring left this area unpainted, so a translucent background does not mix with the border
    // colour.
    box.beginFill(colors.background, style.backgroundAlpha());
    outline(box, inner, pointer, pointerX);
    box.endFill();
}

} // namespace kestrin::maplib
