#pragma once

#include "runtime/components/Style.h"

namespace kestrin {
class Drawing;
}

namespace kestrin::calendarlib {

/// `count` parallel lines, the first at `first` and each further one `step` further on.
struct LineSeries {
    double first = 0;
    double step = 0;
    int count = 0;
};

/// Cuts a strip of that height off the top of an area, and returns the strip.
QRectF takeTop(QRectF& area, double height);

/// For the lines whose alpha style only switches them on and off.
LineStyle opaque(LineStyle line);

/// Also draws at alpha 0: a rectangle that cannot be seen still takes touches.
void fillRect(Drawing& drawing, const QRectF& rect, const Fill& fill,
              const LineStyle& outline = {.alpha = 0});
/// Draws nothing, not even the outline, when the fill's alpha is 0.
void fillRectIfVisible(Drawing& drawing, const QRectF& rect, const Fill& fill,
                       const LineStyle& outline = {.alpha = 0});

/// The same with the outline inside the rectangle.
void fillFramed(Drawing& drawing, const QRectF& rect, const Fill& fill, const LineStyle& frame);

/// Crisp lines from `left` to `right`, or from the top down to `bottom`. Nothing when their alpha is 0.
void drawHorizontalLines(Drawing& drawing, const LineSeries& ys, double left, double right,
                         const LineStyle& line);
void drawVerticalLines(Drawing& drawing, const LineSeries& xs, double bottom, const LineStyle& line);

} // namespace kestrin::calendarlib
