#pragma once

#include "runtime/display/Paint.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/VectorShape.h"

#include <memory>
#include <vector>

namespace kestrin::maplib {

/// Everything that the drawing of a drawn pin is made from: pins of equal styles look alike.
struct PinStyle {
    /// The height of head and tail, in pin widths; the head fills the unit square.
    static constexpr double HEIGHT_WITH_TAIL = 1.4;

    double width = 0;
    /// The tail's corners in pin widths, from where it leaves the head on the left to where it returns.
    std::vector<QPointF> tail;
    bool useIconTail = true;
    std::vector<QRgb> colors;
    std::vector<double> alphas;
    std::vector<int> ratios{0, 255};
    Gradient::Kind gradientKind = Gradient::Kind::Linear;
    Gradient::Spread gradientSpread = Gradient::Spread::Pad;
    Gradient::Interpolation gradientInterpolation = Gradient::Interpolation::LinearRgb;
    LineStyle border{.color = 0x424443, .pixelHinting = true};
    bool useInnerCircle = true;
    QRgb circleColor = 0xFFFFFF;
    double circleAlpha = 1;
    /// The dot's own outline is transparent.
    LineStyle circleBorder{.color = 0xFFFFFF, .alpha = 0, .pixelHinting = true};

    bool operator==(const PinStyle&) const = default;
};

/// The drawing of the pins of one style, and the picture that those of them on which nothing else lies share.
struct PinLook : SharedLook {
    /// The look that pins of this style have now, or a new one.
    static std::shared_ptr<PinLook> of(const PinStyle& style);

    /// Where the shadow lies in the pin.
    QPointF shadowPosition() const;

    PinStyle style;
    /// The head and tail, with the dot.
    VectorShape body;
    /// The soft shadow, at the origin.
    VectorShape shadow;
};

} // namespace kestrin::maplib
