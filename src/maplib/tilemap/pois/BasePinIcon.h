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

    double iconWidth() const { return _style.width; }
    void setIconWidth(double width) { change(_style.width, width); }
    bool useIconTail() const { return _style.useIconTail; }
    void setUseIconTail(bool use) { change(_style.useIconTail, use); }
    bool useShadow() const;
    void setUseShadow(bool use);
    /// Only kept: the pin's opacities are those of its gradient.
    double iconAlpha() const { return _iconAlpha; }
    void setIconAlpha(double alpha) { change(_iconAlpha, alpha); }

    // The fill
    Gradient::Kind gradientType() const { return _style.gradientKind; }
    void setGradientType(Gradient::Kind kind) { change(_style.gradientKind, kind); }
    Gradient::Spread gradientSpreadMethod() const { return _style.gradientSpread; }
    void setGradientSpreadMethod(Gradient::Spread spread) { change(_style.gradientSpread, spread); }
    Gradient::Interpolation gradientInterpolationMethod() const { return _style.gradientInterpolation; }
    void setGradientInterpolationMethod(Gradient::Interpolation method)
    {
        change(_style.gradientInterpolation, method);
    }
    /// The gradient has as many stops as the shortest of these three lists.
    const std::vector<int>& gradientRatios() const { return _style.ratios; }
    void setGradientRatios(const std::vector<int>& ratios) { change(_style.ratios, ratios); }
    const std::vector<QRgb>& gradientBaseColors() const { return _style.colors; }
    void setGradientBaseColors(const std::vector<QRgb>& colors) { change(_style.colors, colors); }
    const std::vector<double>& gradientBaseAlphas() const { return _style.alphas; }
    void setGradientBaseAlphas(const std::vector<double>& alphas) { change(_style.alphas, alphas); }

    // The outline
    double iconBorderWidth() const { return _style.border.width; }
    void setIconBorderWidth(double width) { change(_style.border.width, width); }
    QRgb iconBorderColor() const { return _style.border.color; }
    void setIconBorderColor(QRgb color) { change(_style.border.color, color); }
    double iconBorderAlpha() const { return _style.border.alpha; }
    void setIconBorderAlpha(double alpha) { change(_style.border.alpha, alpha); }

    // The dot, whose own outline is transparent
    bool useInnerCircle() const { return _style.useInnerCircle; }
    void setUseInnerCircle(bool use) { change(_style.useInnerCircle, use); }
    QRgb circleColor() const { return _style.circleColor; }
    void setCircleColor(QRgb color) { change(_style.circleColor, color); }
    double circleAlpha() const { return _style.circleAlpha; }
    void setCircleAlpha(double alpha) { change(_style.circleAlpha, alpha); }
    QRgb circleBorderColor() const { return _style.circleBorder.color; }
    void setCircleBorderColor(QRgb color) { change(_style.circleBorder.color, color); }
    double circleBorderWidth() const { return _style.circleBorder.width; }
    void setCircleBorderWidth(double width) { change(_style.circleBorder.width, width); }

    /// None while something lies on the pin, or its own parts were changed, or it has effects.
    SharedLook* sharedLook() const override;

protected:
    /// What tells one kind of pin from another.
    struct Design {
        /// The tail's corners in pin widths, from where it leaves the head on the left to where it returns.
        std::vector<QPointF> tail;
        std::vector<QRgb> colors;
        std::vector<double> alphas;
        double borderAlpha = 1;
        /// Whether the tip marks the point, or else the centre of the head.
        bool pointsWithTip = true;
    };

    BasePinIcon(int width, Design design);

private:
    template <class Value>
    void change(Value& property, const Value& value)
    {
        property = value;
        drawPin();
    }

    void drawPin();

    PinStyle _style;
    bool _pointsWithTip;
    double _iconAlpha = 1;
    std::shared_ptr<PinLook> _look;
    std::shared_ptr<SharedVectorShape> _shadowShape;
    std::shared_ptr<SharedVectorShape> _pin;
};

} // namespace kestrin::maplib
