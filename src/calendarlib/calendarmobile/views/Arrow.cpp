/*
 * Draws a triangle fitted to the component's box and keeps it in step with orientation and touch.
 * A press or a new orientation only invalidates the display list; the next update reads both,
 * picks the styles and redraws from scratch.
 */
#include "calendarlib/calendarmobile/views/Arrow.h"

#include "calendarlib/calendarmobile/skins/Painting.h"

#include <numbers>
#include <utility>

namespace kestrin::calendarlib {

namespace {

constexpr double DEPTH_PER_SIDE = std::numbers::sqrt3 / 2;
constexpr Fill TOUCH_AREA{0xFFFFFF, 0};

} // namespace

Arrow::Arrow(Orientation orientation)
    : Component(STYLE_CLASS), _orientation(orientation), _press(*this, [this] { invalidateDisplayList(); })
{
}

void Arrow::setOrientation(Orientation orientation)
{
    if (std::exchange(_orientation, orientation) != orientation) {
        invalidateDisplayList();
    }
}

QPolygonF Arrow::triangle(Orientation orientation, QSizeF box, double inset)
{
    // Worked out pointing up, then mirrored and turned.
    const bool sideways = orientation == LEFT || orientation == RIGHT;
    const QSizeF upright = sideways ? box.transposed() : box;
    const double depth = std::min(upright.width() * DEPTH_PER_SIDE, upright.height());
    // A box of 20 by 10 pointing up gives a depth of 10 and a side of about 11.5, so the base runs
    // from 4.2 to 15.8, centred.
    const double margin = (upright.width() - depth / DEPTH_PER_SIDE) / 2 + inset;

    QPolygonF corners(
        {{upright.width() / 2, inset}, {margin, depth - inset}, {upright.width() - margin, depth - inset}});
    // Transposing alone makes the tip point left, so RIGHT is mirrored first, like BOTTOM.
    for (QPointF& corner : corners) {
        if (orientation == BOTTOM || orientation == RIGHT) {
            corner.setY(upright.height() - corner.y());
        }
        corner = sideways ? corner.transposed() : corner;
    }
    return corners;
}

void Arrow::updateDisplayList()
{
    const std::string state = isDown() ? "Down" : "";
    const LineStyle outline = style().line("border", state);
    const Fill fill = style().fill("background", state);
    // Moves the corners in for thick outlines: a width of 3 gives an inset of 1.
    const QPolygonF corners = triangle(_orientation, size(), (outline.width - 1) / 2);

    drawing().clear();
    fillRect(drawing(), {{}, size()}, TOUCH_AREA);
    drawing().setLineStyle(outline);
    if (fill.alpha > 0) {
        drawing().beginFill(fill.color);
    }
    // Starts at the last corner, so the three lines of the loop close the outline.
    drawing().moveTo(corners.last());
    for (const QPointF& corner : corners) {
        drawing().lineTo(corner);
    }
    drawing().endFill();
}

} // namespace kestrin::calendarlib
