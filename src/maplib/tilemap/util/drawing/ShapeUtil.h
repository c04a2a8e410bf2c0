#pragma once

#include <QRectF>

namespace kestrin {
class Drawing;
}

namespace kestrin::maplib::ShapeUtil {

struct Corners {
    bool rounded = true;
    QSizeF ellipse{14, 14};
};

struct Triangle {
    QSizeF size{10, 10};
    /// Where its base begins, in the drawing's coordinates and not from the box's edge.
    double x = 16;
    /// Stands on the box's top line instead of hanging from the bottom one.
    bool up = false;
};

/// Adds the outline of a box with a pointer to the fill that the caller has begun.
void drawBackgroundWithTriangle(Drawing& drawing, const QRectF& box, const Corners& corners = {},
                                const Triangle& triangle = {});

} // namespace kestrin::maplib::ShapeUtil
