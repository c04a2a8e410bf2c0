/*
 * Draws a filled panel and keeps a text field centred on it. Changing either the text or the
 * panel's size ends in centerText(), which works from the stored size and the field's current
 * measurements, so the two setters may be called in any order.
 */
#include "maplib/tilemap/UserMessaging.h"

#include "runtime/text/TextField.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr QRgb PANEL_COLOR = 0xF5F5F5;
constexpr QRgb TEXT_COLOR = 0xA4A5A5;
constexpr double TEXT_WIDTH = 150;

} // namespace

UserMessaging::UserMessaging() : _field(addNew<TextField>())
{
    setCacheAsBitmap(true);
    // The field takes no pointer input of its own.
    _field->setPointerEnabled(false);
    _field->setDefaultTextFormat(
        {.font = "Verdana", .size = 10, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center});
    _field->setWidth(TEXT_WIDTH);
    _field->setWordWrap(true);
    _field->setAutoSize(TextField::AutoSize::Left);
}

void UserMessaging::setText(const QString& text)
{
    _field->setText(text);
    centerText();
}

void UserMessaging::setSize(double width, double height)
{
    _size = {width, height};
    // Clearing first keeps the rectangles of earlier sizes from remaining under the new one.
    drawing().clear();
    drawing().beginFill(PANEL_COLOR);
    drawing().drawRect({{}, _size});
    drawing().endFill();
    centerText();
}

void UserMessaging::centerText()
{
    // Rounding down gives whole coordinates: a panel 256 wide puts the field of 150 at 53. A panel
    // narrower than the field gives a negative position, such as -25 for 100, so the text sticks
    // out evenly on both sides.
    _field->setPosition({std::floor((_size.width() - _field->width()) / 2),
                         std::floor((_size.height() - _field->height()) / 2)});
}

} // namespace kestrin::maplib
