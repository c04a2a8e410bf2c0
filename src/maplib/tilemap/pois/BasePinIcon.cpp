#include "maplib/tilemap/pois/BasePinIcon.h"

#include "runtime/display/SharedVectorShape.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

/// Whether a part of the pin stands as its drawing put it, so that the pin looks like every other of its
/// style.
bool isAsDrawn(const DisplayObject& part, QPointF position)
{
    return part.isVisible() && part.position() == position && part.scaleX() == 1 && part.scaleY() == 1 &&
           part.rotation() == 0 && part.alpha() == 1 && part.effects().empty() &&
           part.blendMode() == BlendMode::Normal && !part.clipArea() && !part.isMask();
}

} // namespace

BasePinIcon::BasePinIcon(int width, Design design)
    : _style{.width = double(width),
             .tail = std::move(design.tail),
             .colors = std::move(design.colors),
             .alphas = std::move(design.alphas)},
      _pointsWithTip(design.pointsWithTip),
      _shadowShape(addNew<SharedVectorShape>()),
      _pin(std::make_shared<SharedVectorShape>())
{
    _style.border.alpha = design.borderAlpha;
    drawPin();
}

double BasePinIcon::width() const
{
    return std::ceil(_style.width);
}

double BasePinIcon::height() const
{
    return std::ceil(_style.useIconTail ? PinStyle::HEIGHT_WITH_TAIL * _style.width : _style.width);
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

SharedLook* BasePinIcon::sharedLook() const
{
    const DisplayList& parts = children();
    const bool asDrawn = parts.size() == 2 && parts[0] == _shadowShape && parts[1] == _pin &&
                         isAsDrawn(*_shadowShape, _look->shadowPosition()) && isAsDrawn(*_pin, {}) &&
                         effects().empty();
    return asDrawn ? MapIcon::sharedLook() : nullptr;
}

void BasePinIcon::drawPin()
{
    _look = PinLook::of(_style);
    _shadowShape->setShape(std::shared_ptr<const VectorShape>(_look, &_look->shadow));
    _shadowShape->setPosition(_look->shadowPosition());
    _pin->setShape(std::shared_ptr<const VectorShape>(_look, &_look->body));

    setImage(_pin, _style.width, _style.width);
    if (_pointsWithTip) {
        storeAnchorOffset({-BasePinIcon::width() / 2, -BasePinIcon::height()});
    }
    shareLook(_look);
}

} // namespace kestrin::maplib
