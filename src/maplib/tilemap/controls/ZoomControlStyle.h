#pragma once

#include "runtime/display/Paint.h"

#include <array>

namespace kestrin::maplib {

/// The colours of the zoom control. "High contrast" is its light look over satellite pictures.
struct ZoomControlStyle {
    /// A gradient's value at its start and at its end.
    template <class Value>
    using Ends = std::array<Value, 2>;

    // The background
    Gradient::Kind gradientType = Gradient::Kind::Linear;
    Gradient::Spread gradientSpreadMethod = Gradient::Spread::Pad;
    Gradient::Interpolation gradientInterpolationMethod = Gradient::Interpolation::LinearRgb;
    Ends<int> gradientRatios{0, 255};
    Ends<QRgb> gradientBaseColors{0x858686, 0x424443};
    Ends<double> gradientBaseAlphas{0.6, 0.6};
    QRgb controlBorderColor = 0x424443;
    double controlBorderAlpha = 0.2;

    // The buttons
    QRgb baseColor = 0x424443;
    double backgroundAlpha = 0.6;
    QRgb symbolColor = 0xFFFFFF;
    Ends<QRgb> gradientHoverColors{0x95C755, 0x424443};
    Ends<double> gradientHoverAlphas{1, 0.7};

    /// Also gives the buttons their shadow, on every map type.
    bool useHighContrast = true;
    Ends<QRgb> gradientHighContrastColors{0xF5F5F5, 0x424443};
    Ends<double> gradientHighContrastAlphas{0.8, 0.6};
    QRgb highContrastBaseColor = 0xF5F5F5;
    QRgb highContrastSymbolColor = 0x424443;
    QRgb highContrastBorderColor = 0x000000;
    double highContrastBorderAlpha = 0.3;

    // For derived controls; SMZoomControl itself draws nothing in these.
    QRgb hoverColor = 0x95C755;
    QRgb highContrastSymbolHoverColor = 0xFFFFFF;
    QRgb highContrastFontColor = 0x000000;
};

} // namespace kestrin::maplib
