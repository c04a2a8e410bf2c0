/*
 * Draws a label with a box fitted to it and controls when the two appear. showAt places the
 * tooltip, has setLabel redraw box and frame around the new text, and starts the timer whose
 * callback makes everything visible; hide cancels both.
 */
#include "maplib/util/Tooltip.h"

#include "runtime/text/TextField.h"

namespace kestrin::maplib {

namespace {

constexpr QRgb PALE_YELLOW = 0xFFFACD;
constexpr QSizeF EMPTY_BOX(100, 20);
constexpr QPointF BOX_POSITION(1, 25);
constexpr QSizeF BOX_PADDING(10, 3);
constexpr QPointF LABEL_POSITION(5, 25);

} // namespace

Tooltip::Tooltip(QRgb backgroundColor, double backgroundAlpha, double delay)
    : _backgroundColor(backgroundColor == 0 ? PALE_YELLOW : backgroundColor),
      _backgroundAlpha(backgroundAlpha <= 0 ? 1 : backgroundAlpha),
      _box(addNew<VectorShape>()),
      _label(addNew<TextField>()),
      _timer(
          this, delay, [this] { setVisible(true); }, 1)
{
    drawBox({{}, EMPTY_BOX});

    _label->setDefaultTextFormat({.font = "Arial", .size = 11, .color = 0x000000});
    _label->setWordWrap(true);
    _label->setAutoSize(TextField::AutoSize::Left);
    _label->setPosition(LABEL_POSITION);

    setPointerEnabled(false);
    setPointerChildren(false);
    setVisible(false);
}

void Tooltip::show(const Event& event, const QString& text, double dx, double dy)
{
    if (const auto* target = dynamic_cast<const DisplayContainer*>(event.currentTarget())) {
        showAt(target->position() + QPointF(dx, dy), text);
    }
}

void Tooltip::showAt(QPointF point, const QString& text)
{
    // Only the appearance waits for the timer: a tooltip that is already visible moves and changes
    // its text at once.
    setPosition(point);
    setLabel(text);
    _timer.start();
}

void Tooltip::hide()
{
    // Without this, a delay still running would show the tooltip again after it was hidden.
    _timer.stop();
    setVisible(false);
}

QString Tooltip::label() const
{
    return _label->text();
}

void Tooltip::setLabel(const QString& text)
{
    // The text has to be set first, because the box is measured from it. A text of 60 by 14 gives
    // a box of 70 by 17 at (1, 25) and a frame of 71 by 19 at (0, 24).
    _label->setText(text);
    const QRectF box(BOX_POSITION, QSizeF(_label->textWidth(), _label->textHeight()) + BOX_PADDING);
    drawBox(box);

    Drawing& frame = drawing();
    frame.clear();
    frame.setLineStyle({.width = 0, .color = 0x000000});
    frame.beginFill(0xFFFFFF);
    frame.drawRect(box.adjusted(-1, -1, 0, 1));
    frame.endFill();
}

void Tooltip::setTimeDelay(double delay)
{
    _timer.stop();
    _timer.setDelay(delay);
}

void Tooltip::drawBox(const QRectF& box)
{
    Drawing& drawing = _box->drawing();
    drawing.clear();
    drawing.beginFill(_backgroundColor, _backgroundAlpha);
    drawing.drawRect(box);
    drawing.endFill();
}

} // namespace kestrin::maplib
