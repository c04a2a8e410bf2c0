/*
 * Turns colours and gradients into Qt's colours and brushes. `toBrush` describes a gradient around
 * the origin in units of half a box, and a transform on the brush then places it. Blending in
 * linear light is imitated by extra stops, which `stopsOf` puts between the given ones.
 */
#include "runtime/display/Paint.h"

#include "runtime/Numbers.h"

#include <QGradient>

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

/// Qt blends between stops in plain RGB, so blending in linear light is sampled this often per interval.
constexpr int LINEAR_LIGHT_SAMPLES = 8;

double toLinearLight(double value)
{
    // The sRGB curve, with its straight part near black; `fromLinearLight` is the inverse.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double fromLinearLight(double value)
{
    return value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
}

QColor blendInLinearLight(const QColor& from, const QColor& to, double share)
{
    const auto blend = [share](double a, double b) {
        // Halfway between black and white this gives 188, where plain blending gives 128. Opacity
        // is blended plainly below.
        return toInt(255 * fromLinearLight(std::lerp(toLinearLight(a), toLinearLight(b), share)) + 0.5);
    };
    const QRgb color = qRgb(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()));
    return toColor(color, std::lerp(double(from.alphaF()), double(to.alphaF()), share));
}

QGradientStops stopsOf(const Gradient& gradient)
{
    QGradientStops stops;
    for (const Gradient::Stop& stop : gradient.stops) {
        const QGradientStop next{std::clamp(stop.ratio, 0, 255) / 255.0, toColor(stop.color, stop.alpha)};
        if (gradient.interpolation == Gradient::Interpolation::LinearRgb && !stops.isEmpty()) {
            const QGradientStop previous = stops.last();
            // Adds seven stops, at 1/8 to 7/8 of the interval; its ends are the given stops.
            for (int sample = 1; sample < LINEAR_LIGHT_SAMPLES; ++sample) {
                const double share = double(sample) / LINEAR_LIGHT_SAMPLES;
                stops.append({std::lerp(previous.first, next.first, share),
                              blendInLinearLight(previous.second, next.second, share)});
            }
        }
        stops.append(next);
    }
    return stops;
}

QGradient::Spread spreadOf(const Gradient& gradient)
{
    switch (gradient.spread) {
    case Gradient::Spread::Reflect:
        return QGradient::ReflectSpread;
    case Gradient::Spread::Repeat:
        return QGradient::RepeatSpread;
    case Gradient::Spread::Pad:
        break;
    }
    return QGradient::PadSpread;
}

} // namespace

QColor toColor(QRgb color, double alpha)
{
    // Adding 0.5 rounds to the nearest step, so an opacity of 0.5 becomes 128.
    return {qRed(color), qGreen(color), qBlue(color), std::clamp(toInt(alpha * 255 + 0.5), 0, 255)};
}

QBrush toBrush(const Gradient& gradient)
{
    if (gradient.stops.empty()) {
        // Without stops, Qt would show its default gradient from black to white.
        return Qt::transparent;
    }
    QGradient unit = gradient.kind == Gradient::Kind::Linear ? QGradient(QLinearGradient(-1, 0, 1, 0))
                                                             : QGradient(QRadialGradient(0, 0, 1));
    unit.setStops(stopsOf(gradient));
    unit.setSpread(spreadOf(gradient));

    const QRectF& box = gradient.box;
    QBrush brush(unit);
    // Qt applies the last call first: scale, then turn, then move. For a box of 200 by 100 at the
    // origin without rotation, the unit point (1, 0) lands on (200, 50), the middle of the right
    // edge.
    brush.setTransform(QTransform::fromTranslate(box.center().x(), box.center().y())
                           .rotateRadians(gradient.rotation)
                           .scale(box.width() / 2, box.height() / 2));
    return brush;
}

} // namespace kestrin
