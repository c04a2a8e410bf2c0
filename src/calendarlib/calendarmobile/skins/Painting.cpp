/*
 * Holds the drawing helpers that the skins share. The fills all end in fillRect and the line
 * series all end in drawParallels, and both clear the line style when done, so that no stroke
 * leaks into the next shape.
 */
#include "calendarlib/calendarmobile/skins/Painting.h"

#include "runtime/display/Drawing.h"

#include <QLineF>

namespace kestrin::calendarlib {

namespace {

// Each line is offset from the first one by index times step, so rounding errors do not add up:
// first 10, step 20 and count 3 give 10, 30 and 50. A count of 0 or less draws nothing.
void drawParallels(Drawing& drawing, const QLineF& first, QPointF step, int count, LineStyle line)
{
    if (line.alpha <= 0) {
        return;
    }
    line.pixelHinting = true;
    drawing.setLineStyle(line);
    for (int index = 0; index < count; ++index) {
        drawing.moveTo(first.p1() + step * index);
        drawing.lineTo(first.p2() + step * index);
    }
    drawing.clearLineStyle();
}

} // namespace

QRectF takeTop(QRectF& area, double height)
{
    const QRectF strip(area.left(), area.top(), area.width(), height);
    // Moving the top keeps the bottom in place: 20 cut from an area 100 high leaves 80. A strip
    // higher than the area leaves a negative height.
    area.setTop(strip.bottom());
    return strip;
}

LineStyle opaque(LineStyle line)
{
    // An alpha of 0.3 becomes 1, and 0 stays 0.
    line.alpha = line.alpha > 0 ? 1 : 0;
    return line;
}

void fillRect(Drawing& drawing, const QRectF& rect, const Fill& fill, const LineStyle& outline)
{
    if (outline.alpha > 0) {
        drawing.setLineStyle(outline);
    }
    drawing.beginFill(fill.color, fill.alpha);
    drawing.drawRect(rect);
    drawing.endFill();
    drawing.clearLineStyle();
}

void fillRectIfVisible(Drawing& drawing, const QRectF& rect, const Fill& fill, const LineStyle& outline)
{
    if (fill.alpha > 0) {
        fillRect(drawing, rect, fill, outline);
    }
}

void fillFramed(Drawing& drawing, const QRectF& rect, const Fill& fill, const LineStyle& frame)
{
    // A frame 2 thick around 100 by 50 draws a rectangle of 98 by 48, moved in by 1.
    const double inset = frame.alpha > 0 ? frame.width / 2 : 0;
    fillRectIfVisible(drawing, rect.adjusted(inset, inset, -inset, -inset), fill, frame);
}

void drawHorizontalLines(Drawing& drawing, const LineSeries& ys, double left, double right,
                         const LineStyle& line)
{
    drawParallels(drawing, {left, ys.first, right, ys.first}, {0, ys.step}, ys.count, line);
}

void drawVerticalLines(Drawing& drawing, const LineSeries& xs, double bottom, const LineStyle& line)
{
    drawParallels(drawing, {xs.first, 0, xs.first, bottom}, {xs.step, 0}, xs.count, line);
}

} // namespace kestrin::calendarlib
