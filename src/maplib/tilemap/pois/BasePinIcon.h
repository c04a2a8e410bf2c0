#pragma once

#include "maplib/tilemap/pois/ImageMapIcon.h"

#include <vector>

namespace kestrin::maplib {

/// The body of the drawn pins: a round head with a dot, a tail and a soft shadow, all sized from one width.
/// Each setter redraws the pin above the icon's other children, and none has the POI place it again.
class BasePinIcon : public ImageMapIcon {
public:
    static constexpr int DEFAULT_WIDTH = 20;

    /// The size of head and tail in whole pixels, without the shadow.
    double width() const override;
    double height() const override;
    /// Only the width counts.
    void setSize(double width, double height) override;

    double iconWidth() const { return _iconWidth; }
    void setIconWidth(double width) { change(_iconWidth, width); }
    bool useIconTail() const { return _useIconTail; }
    void setUseIconTail(bool use) { change(_useIconTail, use); }
    bool useShadow() const { return _shadowShape->isVisible(); }
    void setUseShadow(bool use) { _shadowShape->setVisible(use); }
    /// Only kept: the pin's opacities are those of its gradient.
    double iconAlpha() const { return _iconAlpha; }
    void setIconAlpha(double alpha) { change(_iconAlpha, alpha); }

    // The fill
    Gradient::Kind gradientType() const { return _gradient.kind; }
    void setGradientType(Gradient::Kind kind) { change(_gradient.kind, kind); }
    Gradient::Spread gradientSpreadMethod() const { return _gradient.spread; }
    void setGradientSpreadMethod(Gradient::Spread spread) { change(_gradient.spread, spread); }
    Gradient::Interpolation gradientInterpolationMethod() const { return _gradient.interpolation; }
    void setGradientInterpolationMethod(Gradient::Interpolation method)
    {
        change(_gradient.interpolation, method);
    }
    /// The gradient has as many stops as the shortest of these three lists.
    const std::vector<int>& gradientRatios() const { return _ratios; }
    void setGradientRatios(const std::vector<int>& ratios) { change(_ratios, ratios); }
    const std::vector<QRgb>& gradientBaseColors() const { return _design.colors; }
    void setGradientBaseColors(const std::vector<QRgb>& colors) { change(_design.colors, colors); }
    const std::vector<double>& gradientBaseAlphas() const { return _design.alphas; }
    void setGradientBaseAlphas(const std::vector<double>& alphas) { change(_design.alphas, alphas); }

    // The outline
    double iconBorderWidth() const { return _border.width; }
    void setIconBorderWidth(double width) { change(_border.width, width); }
    QRgb iconBorderColor() const { return _border.color; }
    void setIconBorderColor(QRgb color) { change(_border.color, color); }
    double iconBorderAlpha() const { return _border.alpha; }
    void setIconBorderAlpha(double alpha) { change(_border.alpha, alpha); }

    // The dot, whose own outline is transparent
    bool useInnerCircle() const { return _useInnerCircle; }
    void setUseInnerCircle(bool use) { change(_useInnerCircle, use); }
    QRgb circleColor() const { return _circleColor; }
    void setCircleColor(QRgb color) { change(_circleColor, color); }
    double circleAlpha() const { return _circleAlpha; }
    void setCircleAlpha(double alpha) { change(_circleAlpha, alpha); }
    QRgb circleBorderColor() const { return _circleBorder.color; }
    void setCircleBorderColor(QRgb color) { change(_circleBorder.color, color); }
    double circleBorderWidth() const { return _circleBorder.width; }
    void setCircleBorderWidth(double width) { change(_circleBorder.width, width); }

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

    Gradient headGradient() const;
    void drawPin();
    void drawBody();
    void drawCircle();
    void drawShadow();

    Design _design;
    double _iconWidth;
    double _iconAlpha = 1;
    Gradient _gradient{.interpolation = Gradient::Interpolation::LinearRgb};
    std::vector<int> _ratios{0, 255};
    LineStyle _border{.color = 0x424443, .pixelHinting = true};
    LineStyle _circleBorder{.color = 0xFFFFFF, .alpha = 0, .pixelHinting = true};
    QRgb _circleColor = 0xFFFFFF;
    double _circleAlpha = 1;
    bool _useInnerCircle = true;
    bool _useIconTail = true;
    std::shared_ptr<VectorShape> _shadowShape;
    std::shared_ptr<VectorShape> _pin;
};

} // namespace kestrin::maplib
