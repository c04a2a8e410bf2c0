/*
 * Draws a pin from a look that is obtained for its style, and derives its size from that style. A
 * setter changes a copy of the style and hands it to drawPin, which points the shadow and body
 * objects at the new look and sets the image again.
 */
#include "maplib/tilemap/pois/BasePinIcon.h"

#include "runtime/display/SharedVectorShape.h"

#include <cmath>

namespace kestrin::maplib {

BasePinIcon::BasePinIcon(int width, const PinStyle& design, bool pointsWithTip)
    : _pointsWithTip(pointsWithTip),
      _shadowShape(addNew<SharedVectorShape>()),
      _pin(std::make_shared<SharedVectorShape>())
{
    if (design.width == width) {
        drawPin(design);
    } else {
        PinStyle sized = design;
        sized.width = width;
        drawPin(sized);
    }
}

double BasePinIcon::width() const
{
    return std::ceil(style().width);
}

double BasePinIcon::height() const
{
    const PinStyle& drawn = style();
    return std::ceil(drawn.useIconTail ? PinStyle::HEIGHT_WITH_TAIL * drawn.width : drawn.width);
}

void BasePinIcon::setSize(double width, double /*height*/)
{
    setIconWidth(width);
}

bool BasePinIcon::useShadow() const
{
    return _shadowShape->isVisible();
}

void BasePinIcon::setUseShadow(bool use)
{
    _shadowShape->setVisible(use);
}

bool BasePinIcon::showsOnlyItsLook() const
{
    const DisplayList& parts = children();
    // The look includes the shadow, so hiding the shadow is enough to make this false.
    return !hasDrawing() && parts.size() == 2 && parts[0] == _shadowShape && parts[1] == _pin &&
           standsAsInItsLook(*_shadowShape, _look->shadowPosition()) && standsAsInItsLook(*_pin, {});
}

void BasePinIcon::drawPin(const PinStyle& wanted)
{
    // What is wanted may be the style of the look that this one replaces, so only the new look is read.
    _look = PinLook::of(wanted);
    // This pointer aims at one member but shares ownership of the whole look.
    _shadowShape->setShape(std::shared_ptr<const VectorShape>(_look, &_look->shadow));
    _shadowShape->setPosition(_look->shadowPosition());
    _pin->setShape(std::shared_ptr<const VectorShape>(_look, &_look->body));

    setImage(_pin, style().width, style().width);
    if (_pointsWithTip) {
        // Puts the middle of the bottom edge on the point: a width of 20.5 rounds up to 21 and
        // gives -10.5.
        storeAnchorOffset({-BasePinIcon::width() / 2, -BasePinIcon::height()});
    }
    // Comes after setImage, which drops the shared look when the image is new.
    shareLook(_look);
}

} // namespace kestrin::maplib
