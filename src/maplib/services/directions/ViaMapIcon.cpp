/*
 * Draws the outlined circle and hands it to the base class as the image.
 */
#include "maplib/services/directions/ViaMapIcon.h"

namespace kestrin::maplib {

ViaMapIcon::ViaMapIcon(double width, QRgb color) : _color(color), _radius(width / 2)
{
    drawVia();
}

void ViaMapIcon::drawVia()
{
    Drawing& pen = _circle->drawing();
    pen.clear();
    pen.setLineStyle(_border);
    pen.beginFill(_color, _colorAlpha);
    // Width 10 gives radius 5 and centre (5, 5), filling a 10 by 10 image.
    pen.drawCircle({_radius, _radius}, _radius);
    pen.endFill();
    setImage(_circle, 2 * _radius, 2 * _radius);
}

} // namespace kestrin::maplib
