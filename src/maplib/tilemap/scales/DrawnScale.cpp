/*
 * Keeps a text field over a box and redraws the box only when the label or the length has changed.
 */
#include "maplib/tilemap/scales/DrawnScale.h"

#include "runtime/text/TextField.h"

namespace kestrin::maplib {

namespace {

constexpr double BAR_HEIGHT = 12;
constexpr QRgb INK = 0x000000;
constexpr QRgb PAPER = 0xFFFFFF;

} // namespace

DrawnScale::DrawnScale(const QString& label, int length) : _label(addNew<TextField>())
{
    _label->setDefaultTextFormat({.font = "Arial", .size = BAR_HEIGHT - 2, .color = INK, .bold = true});
    _label->setAutoSize(TextField::AutoSize::Left);
    _label->setY(-2);
    update(label, length);
}

// The constructor's call must draw even a length of 0 with an empty label, though these match the
// initial state; the test for an empty drawing lets it through.
void DrawnScale::update(const QString& label, int length)
{
    // Every step of a drag comes here, and few of them change the bar.
    if (!drawing().isEmpty() && length == _length && label == _label->text()) {
        return;
    }
    _length = length;
    _label->setText(label);

    // Drawing commands add up, so without this the old box would remain behind the new one.
    drawing().clear();
    drawing().setLineStyle({.width = 1, .color = INK, .pixelHinting = true});
    drawing().beginFill(PAPER);
    drawing().drawRect(QRectF(0, 0, length, BAR_HEIGHT));
    drawing().endFill();
}

QString DrawnScale::label() const
{
    return _label->text();
}

} // namespace kestrin::maplib
