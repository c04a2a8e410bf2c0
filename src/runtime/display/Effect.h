#pragma once

#include <QImage>

#include <variant>
#include <vector>

namespace kestrin {

/// A blur is a box of `blurX` by `blurY` pixels, applied `quality` times.
struct BlurEffect {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurEffect&) const = default;
};

/// The object's blurred outline in one colour behind it; `strength` multiplies its opacity.
struct GlowEffect {
    QRgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;

    bool operator==(const GlowEffect&) const = default;
};

/// A glow moved by `distance` in the direction `angle`, in degrees clockwise from the x axis.
struct DropShadowEffect {
    double distance = 4;
    double angle = 45;
    QRgb color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;

    bool operator==(const DropShadowEffect&) const = default;
};

/// Lengths of effects are screen pixels: they do not grow or turn with the object.
using Effect = std::variant<BlurEffect, GlowEffect, DropShadowEffect>;
using Effects = std::vector<Effect>;

/// How far beyond an object its effects can paint, on any side.
double effectReach(const Effects& effects);

/// Applies effects, in order, to premultiplied pixels that have room for them.
void applyEffects(QImage& image, const Effects& effects, double pixelRatio);

} // namespace kestrin
