/*
 * Holds the style of a via point's circle and keeps the picture in step with it. The setters all
 * pass through one helper that stores the value and redraws, so setting three properties draws
 * three times.
 */
#pragma once

#include "maplib/tilemap/pois/ImageMapIcon.h"

namespace kestrin::maplib {

/// The small outlined circle that marks a via point. Every setter draws it again.
class ViaMapIcon : public ImageMapIcon {
public:
    static constexpr QRgb DEFAULT_COLOR = 0xE40000;

    explicit ViaMapIcon(double width, QRgb color = DEFAULT_COLOR);

    double iconBorderWidth() const { return _border.width; }
    QRgb iconBorderColor() const { return _border.color; }
    double iconBorderAlpha() const { return _border.alpha; }
    QRgb iconColor() const { return _color; }
    double iconColorAlpha() const { return _colorAlpha; }
    double iconRadius() const { return _radius; }

    void setIconBorderWidth(double width) { change(_border.width, width); }
    void setIconBorderColor(QRgb color) { change(_border.color, color); }
    void setIconBorderAlpha(double alpha) { change(_border.alpha, alpha); }
    void setIconColor(QRgb color) { change(_color, color); }
    void setIconColorAlpha(double alpha) { change(_colorAlpha, alpha); }
    // Changes the radius of the circle itself and so the image size: radius 6 gives 12 by 12.
    void setIconBorderRadius(double radius) { change(_radius, radius); }

private:
    // The value is stored before drawing, since drawVia reads the members.
    template <class Value>
    void change(Value& property, Value value)
    {
        property = value;
        drawVia();
    }
    void drawVia();

    LineStyle _border{.width = 2, .color = 0xFFFFFF};
    QRgb _color;
    double _colorAlpha = 1;
    double _radius;
    // One container serves every redraw; drawVia clears it first.
    std::shared_ptr<DisplayContainer> _circle = std::make_shared<DisplayContainer>();
};

} // namespace kestrin::maplib
