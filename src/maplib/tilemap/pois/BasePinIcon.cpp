#include "maplib/tilemap/pois/BasePinIcon.h"

#include "maplib/tilemap/pois/SoftShadow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrin::maplib {

namespace {

// All lengths are in pin widths; the head fills the unit square.
constexpr double HEIGHT_WITH_TAIL = 1.4;
constexpr QPointF HEAD_CENTER{0.5, 0.5};
constexpr QPointF END_OF_MISSING_TAIL{0.6, 1};
constexpr double DOT_RADIUS = 0.16;
constexpr double GRADIENT_LEFT = -0.65;
constexpr QSizeF SHADOW_SIZE{1.3, 0.35};
constexpr QPointF SHADOW_AT_TIP{0.45, HEIGHT_WITH_TAIL - SHADOW_SIZE.height() / 2};
constexpr QPointF SHADOW_AT_HEAD{0.45, 0.72};

} // namespace

BasePinIcon::BasePinIcon(int width, Design design)
    : _design(std::move(design)),
      _iconWidth(width),
      _shadowShape(addNew<VectorShape>()),
      _pin(std::make_shared<VectorShape>())
{
    _border.alpha = _design.borderAlpha;
    drawPin();
}

double BasePinIcon::width() const
{
    return std::ceil(_iconWidth);
}

double BasePinIcon::height() const
{
    return std::ceil(_useIconTail ? HEIGHT_WITH_TAIL * _iconWidth : _iconWidth);
}

void BasePinIcon::setSize(double width, double /*height*/)
{
    setIconWidth(width);
}

Gradient BasePinIcon::headGradient() const
{
    Gradient gradient = _gradient;
    gradient.box = {GRADIENT_LEFT * _iconWidth, 0, _iconWidth, _iconWidth};
    gradient.rotation = std::numbers::pi / 4;
    const size_t count = std::min({_design.colors.size(), _design.alphas.size(), _ratios.size()});
    for (size_t i = 0; i < count; ++i) {
        gradient.stops.push_back({_design.colors[i], _design.alphas[i], _ratios[i]});
    }
    return gradient;
}

void BasePinIcon::drawPin()
{
    _pin->drawing().clear();
    drawBody();
    if (_useInnerCircle) {
        drawCircle();
    }
    drawShadow();

    setImage(_pin, _iconWidth, _iconWidth);
    if (_design.pointsWithTip) {
        storeAnchorOffset({-BasePinIcon::width() / 2, -BasePinIcon::height()});
    }
}

void BasePinIcon::drawBody()
{
    const double w = _iconWidth;
    const QPointF start = _design.tail.front() * w;
    Drawing& drawing = _pin->drawing();
    drawing.setLineStyle(_border);
    drawing.beginFill(headGradient());
    drawing.moveTo(start);
    if (_useIconTail) {
        for (size_t i = 1; i < _design.tail.size(); ++i) {
            drawing.lineTo(_design.tail[i] * w);
        }
    } else {
        drawing.lineTo(END_OF_MISSING_TAIL * w);
    }
    drawing.curveTo({w, w}, {w, w / 2});
    drawing.curveTo({w, 0}, {w / 2, 0});
    drawing.curveTo({0, 0}, {0, w / 2});
    drawing.curveTo({0, w}, start);
    drawing.endFill();
}

void BasePinIcon::drawCircle()
{
    Drawing& drawing = _pin->drawing();
    drawing.setLineStyle(_circleBorder);
    drawing.beginFill(_circleColor, _circleAlpha);
    drawing.drawCircle(HEAD_CENTER * _iconWidth, DOT_RADIUS * _iconWidth);
    drawing.endFill();
}

void BasePinIcon::drawShadow()
{
    _shadowShape->drawing().clear();
    drawSoftShadow(_shadowShape->drawing(), SHADOW_SIZE * _iconWidth);
    _shadowShape->setPosition((_useIconTail ? SHADOW_AT_TIP : SHADOW_AT_HEAD) * _iconWidth);
}

} // namespace kestrin::maplib
