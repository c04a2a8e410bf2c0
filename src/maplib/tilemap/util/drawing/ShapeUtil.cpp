/*
 * Traces a box and then a triangle whose base lies on the box's top or bottom line, leaving the
 * fill itself to the caller.
 */
#include "maplib/tilemap/util/drawing/ShapeUtil.h"

#include "runtime/display/Drawing.h"

namespace kestrin::maplib::ShapeUtil {

void drawBackgroundWithTriangle(Drawing& drawing, const QRectF& box, const Corners& corners,
                                const Triangle& triangle)
{
    if (corners.rounded) {
        drawing.drawRoundRect(box, corners.ellipse.width(), corners.ellipse.height());
    } else {
        drawing.drawRect(box);
    }

    const QPointF start(triangle.x, triangle.up ? box.top() : box.bottom());
    // Since y grows downwards, a triangle on top reaches to smaller values. With the defaults and
    // a box bottom at 40, the base runs from (16, 40) to (26, 40) and the tip is at (21, 50).
    const double reach = triangle.up ? -triangle.size.height() : triangle.size.height();
    drawing.moveTo(start);
    drawing.lineTo(start + QPointF(triangle.size.width() / 2, reach));
    drawing.lineTo(start + QPointF(triangle.size.width(), 0));
    drawing.lineTo(start);
}

} // namespace kestrin::maplib::ShapeUtil
