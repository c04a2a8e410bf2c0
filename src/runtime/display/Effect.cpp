/*
 * Blurs, glows and shadows the pixels of an image in place. A glow is handled as a shadow at
 * distance 0, and a shadow as a blurred, tinted copy laid under the image. `applyEffects` runs
 * each effect on the result of the one before, so `effectReach` adds up their reaches; it gives
 * unscaled lengths, while `applyEffects` scales them by the pixel ratio itself.
 */
#include "runtime/display/Effect.h"

#include "runtime/Numbers.h"
#include "runtime/display/Paint.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrin {
namespace {

constexpr int MAX_RADIUS = 128;
constexpr int MAX_PASSES = 3;

int radiusOf(double boxSize)
{
    return std::clamp(toInt(boxSize / 2), 0, MAX_RADIUS);
}

int passesOf(const BlurEffect& blur)
{
    return std::clamp(blur.quality, 0, MAX_PASSES);
}

double reachOf(const BlurEffect& blur)
{
    // Each pass spreads the picture by the radius again. The larger radius serves all sides: a 4
    // by 4 blur of quality 1 reaches 1 * (2 + 1) = 3.
    return passesOf(blur) * (radiusOf(std::max(blur.blurX, blur.blurY)) + 1);
}

double reachOf(const GlowEffect& glow)
{
    return reachOf(BlurEffect{glow.blurX, glow.blurY, glow.quality});
}

double reachOf(const DropShadowEffect& shadow)
{
    return reachOf(BlurEffect{shadow.blurX, shadow.blurY, shadow.quality}) + std::abs(shadow.distance);
}

/// Replaces each pixel of one row or column by the mean of those within the radius.
void blurLine(QRgb* pixels, int count, qsizetype stride, int radius, std::vector<QRgb>& source)
{
    // The means are written over the pixels, so they are taken from a copy; the caller's buffer is
    // reused from line to line.
    source.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        source[size_t(i)] = pixels[i * stride];
    }
    std::array<int, 4> sum{};
    const auto add = [&](int index, int sign) {
        if (index >= 0 && index < count) {
            const QRgb pixel = source[size_t(index)];
            sum = {sum[0] + sign * qRed(pixel), sum[1] + sign * qGreen(pixel), sum[2] + sign * qBlue(pixel),
                   sum[3] + sign * qAlpha(pixel)};
        }
    };
    const int box = 2 * radius + 1;
    // The sum slides along with the box, and starting at -radius fills it before the first write.
    // Places outside the line count as transparent, since the divisor stays the full box: with
    // radius 1, the values 90, 0, 0 become 30, 30, 0.
    for (int i = -radius; i < count; ++i) {
        add(i + radius, 1);
        add(i - radius - 1, -1);
        if (i >= 0) {
            pixels[i * stride] = qRgba(sum[0] / box, sum[1] / box, sum[2] / box, sum[3] / box);
        }
    }
}

void applyEffect(QImage& image, const BlurEffect& blur, double pixelRatio)
{
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int radiusX = radiusOf(blur.blurX * pixelRatio);
    const int radiusY = radiusOf(blur.blurY * pixelRatio);
    const qsizetype width = image.width();
    std::vector<QRgb> buffer;
    for (int pass = 0; pass < passesOf(blur); ++pass) {
        for (int y = 0; y < image.height() && radiusX > 0; ++y) {
            // Rows of 32-bit pixels have no padding, so the next row starts `width` pixels on.
            blurLine(pixels + y * width, image.width(), 1, radiusX, buffer);
        }
        for (int x = 0; x < image.width() && radiusY > 0; ++x) {
            blurLine(pixels + x, image.height(), width, radiusY, buffer);
        }
    }
}

void applyEffect(QImage& image, const DropShadowEffect& effect, double pixelRatio)
{
    QImage shadow = image.copy();
    applyEffect(shadow, BlurEffect{effect.blurX, effect.blurY, effect.quality}, pixelRatio);

    // One tint for each possible alpha, as the blurred colours themselves are not used. At
    // strength 2, alpha 64 gives a coverage of about 0.5, and from 128 on it is 1.
    std::array<QRgb, 256> tints{};
    for (size_t alpha = 0; alpha < tints.size(); ++alpha) {
        const double coverage = std::min(1.0, double(alpha) / 255 * effect.strength);
        tints[alpha] = qPremultiply(toColor(effect.color, coverage * effect.alpha).rgba());
    }
    auto* pixels = reinterpret_cast<QRgb*>(shadow.bits());
    std::transform(pixels, pixels + qsizetype(shadow.width()) * shadow.height(), pixels,
                   [&](QRgb pixel) { return tints[size_t(qAlpha(pixel))]; });

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    // Qt measures angles anticlockwise, hence the minus: distance 4 at 90 degrees is (0, 4),
    // straight down.
    painter.drawImage(QLineF::fromPolar(effect.distance * pixelRatio, -effect.angle).p2(), shadow);
}

void applyEffect(QImage& image, const GlowEffect& glow, double pixelRatio)
{
    applyEffect(
        image,
        DropShadowEffect{0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality},
        pixelRatio);
}

} // namespace

double effectReach(const Effects& effects)
{
    double reach = 0;
    for (const Effect& effect : effects) {
        reach += std::visit([](const auto& kind) { return reachOf(kind); }, effect);
    }
    return reach;
}

void applyEffects(QImage& image, const Effects& effects, double pixelRatio)
{
    for (const Effect& effect : effects) {
        std::visit([&](const auto& kind) { applyEffect(image, kind, pixelRatio); }, effect);
    }
}

} // namespace kestrin
