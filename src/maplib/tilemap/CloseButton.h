#pragma once

#include "runtime/display/DisplayContainer.h"

#include <memory>

namespace kestrin::maplib {

class TileMap;

struct CloseButtonStyle {
    struct Colors {
        QRgb symbol = 0;
        QRgb base = 0;
        QRgb border = 0;
    };

    static constexpr int DEFAULT_RADIUS = 20;
    static constexpr int MOBILE_RADIUS = 40;

    /// The unit of the drawing; the circle is 0.8 of it across.
    int radius = DEFAULT_RADIUS;
    /// The opacity of the circle's fill.
    double alpha = 1;
    Colors normal{0x777777, 0xF5F5F5, 0x777777};
    Colors hover{0xFFFFFF, 0x718B3F, 0xFFFFFF};
};

/// The round button with a cross on an info window. Every setter draws it anew, in its normal look.
class CloseButton : public DisplayContainer {
public:
    /// On a mobile map the default radius grows to suit a finger.
    explicit CloseButton(const TileMap& map, int radius = CloseButtonStyle::DEFAULT_RADIUS);

    void setStyle(const CloseButtonStyle& style) { change(_style, style); }

    int buttonRadius() const { return _style.radius; }
    void setButtonRadius(int radius) { change(_style.radius, radius); }
    double buttonAlpha() const { return _style.alpha; }
    void setButtonAlpha(double alpha) { change(_style.alpha, alpha); }

    QRgb symbolColor() const { return _style.normal.symbol; }
    void setSymbolColor(QRgb color) { change(_style.normal.symbol, color); }
    QRgb baseColor() const { return _style.normal.base; }
    void setBaseColor(QRgb color) { change(_style.normal.base, color); }
    QRgb borderColor() const { return _style.normal.border; }
    void setBorderColor(QRgb color) { change(_style.normal.border, color); }

    QRgb hoverSymbolColor() const { return _style.hover.symbol; }
    void setHoverSymbolColor(QRgb color) { change(_style.hover.symbol, color); }
    QRgb hoverBaseColor() const { return _style.hover.base; }
    void setHoverBaseColor(QRgb color) { change(_style.hover.base, color); }
    QRgb hoverBorderColor() const { return _style.hover.border; }
    void setHoverBorderColor(QRgb color) { change(_style.hover.border, color); }

private:
    template <class Value>
    void change(Value& setting, const Value& value)
    {
        setting = value;
        draw(_style.normal);
    }
    void draw(const CloseButtonStyle::Colors& colors);

    CloseButtonStyle _style;
    std::shared_ptr<DisplayContainer> _button;
    std::shared_ptr<VectorShape> _cross;
};

} // namespace kestrin::maplib
