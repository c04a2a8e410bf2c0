#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>

#include <vector>

namespace kestrin {

/// The low 24 bits of a colour at an opacity from 0 to 1.
QColor toColor(QRgb color, double alpha = 1);

/// Lines have round caps and joints. Width 0 is a hairline; a negative width draws nothing.
struct LineStyle {
    double width = 1;
    QRgb color = 0x000000;
    double alpha = 1;
    /// Puts the line's upright and level edges on whole pixels, so that they are crisp.
    bool pixelHinting = false;
    /// Whether the width grows with the object's scale.
    bool scales = true;

    bool operator==(const LineStyle&) const = default;
};

struct Gradient {
    enum class Kind { Linear, Radial };
    enum class Spread { Pad, Reflect, Repeat };
    enum class Interpolation { Rgb, LinearRgb };

    struct Stop {
        QRgb color = 0x000000;
        double alpha = 1;
        /// The stop's place, from 0 to 255.
        int ratio = 0;
    };

    Kind kind = Kind::Linear;
    std::vector<Stop> stops;
    /// A linear gradient runs across the box's width, a radial one from its centre to the inscribed ellipse.
    QRectF box;
    /// Turns the box about its centre, in radians clockwise.
    double rotation = 0;
    Spread spread = Spread::Pad;
    Interpolation interpolation = Interpolation::Rgb;
};

QBrush toBrush(const Gradient& gradient);

} // namespace kestrin
