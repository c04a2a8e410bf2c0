#pragma once

#include "maplib/tilemap/pois/ImageMapIcon.h"
#include "maplib/tilemap/pois/PinLook.h"

#include <vector>

namespace kestrin {
class SharedVectorShape;
}

namespace kestrin::maplib {

/// The body of the drawn pins: a round head with a dot, a tail and a soft shadow, all sized from one width.
/// Each setter redraws the pin above the icon's other children, and none has the POI place it again. Pins of
/// one style share their drawing, and are painted from one picture while nothing else is on them.
class BasePinIcon : public ImageMapIcon {
public:
    static constexpr int DEFAULT_WIDTH = 20;

    /// The size of head and tail in whole pixels, without the shadow.
    double width() const override;
    double height() const override;
    /// Only the width counts.
    void setSize(double width, double height) override;

    double iconWidth() const { return style().width; }
    void setIconWidth(double width) { change(&PinStyle::width, width); }
    bool useIconTail() const { return style().useIconTail; }
    void setUseIconTail(bool use) { change(&PinStyle::useIconTail, use); }
    bool useShadow() const;
    void setUseShadow(bool use);
    /// Only kept: the pin's opacities are those of its gradient.
    double iconAlpha() const { return _iconAlpha; }
    void setIconAlpha(double alpha)
    {
        _iconAlpha = alpha;
        drawPin(style());
    }

    // The fill
    Gradient::Kind gradientType() const { return style().gradientKind; }
    void setGradientType(Gradient::Kind kind) { change(&PinStyle::gradientKind, kind); }
    Gradient::Spread gradientSpreadMethod() const { return style().gradientSpread; }
    void setGradientSpreadMethod(Gradient::Spread spread) { change(&PinStyle::gradientSpread, spread); }
    Gradient::Interpolation gradientInterpolationMethod() const { return style().gradientInterpolation; }
    void setGradientInterpolationMethod(Gradient::Interpolation method)
    {
        change(&PinStyle::gradientInterpolation, method);
    }
    /// The gradient has as many stops as the shortest of these three lists. Each is the pin's own copy, which
    /// a later change of the pin leaves as it was.
    std::vector<int> gradientRatios() const { return style().ratios; }
    void setGradientRatios(const std::vector<int>& ratios) { change(&PinStyle::ratios, ratios); }
    std::vector<QRgb> gradientBaseColors() const { return style().colors; }
    void setGradientBaseColors(const std::vector<QRgb>& colors) { change(&PinStyle::colors, colors); }
    std::vector<double> gradientBaseAlphas() const { return style().alphas; }
    void setGradientBaseAlphas(const std::vector<double>& alphas) { change(&PinStyle::alphas, alphas); }

    // The outline
    double iconBorderWidth() const { return style().border.width; }
    void setIconBorderWidth(double width) { change(&PinStyle::border, &LineStyle::width, width); }
    QRgb iconBorderColor() const { return style().border.color; }
    void setIconBorderColor(QRgb color) { change(&PinStyle::border, &LineStyle::color, color); }
    double iconBorderAlpha() const { return style().border.alpha; }
    void setIconBorderAlpha(double alpha) { change(&PinStyle::border, &LineStyle::alpha, alpha); }

    // The dot, whose own outline is transparent
    bool useInnerCircle() const { return style().useInnerCircle; }
    void setUseInnerCircle(bool use) { change(&PinStyle::useInnerCircle, use); }
    QRgb circleColor() const { return style().circleColor; }
    void setCircleColor(QRgb color) { change(&PinStyle::circleColor, color); }
    double circleAlpha() const { return style().circleAlpha; }
    void setCircleAlpha(double alpha) { change(&PinStyle::circleAlpha, alpha); }
    QRgb circleBorderColor() const { return style().circleBorder.color; }
    void setCircleBorderColor(QRgb color) { change(&PinStyle::circleBorder, &LineStyle::color, color); }
    double circleBorderWidth() const { return style().circleBorder.width; }
    void setCircleBorderWidth(double width) { change(&PinStyle::circleBorder, &LineStyle::width, width); }

protected:
    /// A kind of pin keeps its style, at its usual width, for all its pins; `pointsWithTip` tells whether the
    /// tip marks the point, or else the centre of the head.
    BasePinIcon(int width, const PinStyle& design, bool pointsWithTip);

    /// The pin's shadow and its drawing, as drawn, and nothing else on it.
    bool showsOnlyItsLook() const override;

private:
    /// The pin's style is its look's, so that pins of one style hold it once.
    const PinStyle& style() const { return _look->style; }

    template <class Value>
    void change(Value PinStyle::*property, const Value& value)
    {
        PinStyle changed = style();
        changed.*property = value;
        drawPin(changed);
    }
    template <class Value>
    void change(LineStyle PinStyle::*line, Value LineStyle::*property, const Value& value)
    {
        PinStyle changed = style();
        changed.*line.*property = value;
        drawPin(changed);
    }

    void drawPin(const PinStyle& style);

    bool _pointsWithTip;
    double _iconAlpha = 1;
    std::shared_ptr<PinLook> _look;
    std::shared_ptr<SharedVectorShape> _shadowShape;
    std::shared_ptr<SharedVectorShape> _pin;
};

} // namespace kestrin::maplib
