/*
 * Works out which whole pixels of a stretched picture to cut out for a region and where to put
 * them, each axis by itself in `cropAxis()`. No side of the picture or of the stretched rectangle
 * may be zero, as the divisions need both.
 */
#include "maplib/tilemap/draw/PictureCrop.h"

#include "runtime/Numbers.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

constexpr double MAX_SOURCE_SIDE = 2880;
/// Far beyond any picture, yet small enough for whole-number arithmetic.
constexpr double MAX_SOURCE_OFFSET = 1e9;

/// A stretch along one axis.
struct Span {
    double start;
    double length;
};

struct AxisCrop {
    Span source;
    Span target;
};

AxisCrop cropAxis(int pixels, Span stretched, Span region)
{
    // 1000 pixels stretched from -5000 over 20000 have the scale 20. For a region from -800 over
    // 2400 the shift is -210, so the source runs from 210 over 120 pixels and the target from -800
    // over 2400.
    const double scale = stretched.length / pixels;
    const double length = std::clamp(roundHalfUp(region.length / scale), 1.0, MAX_SOURCE_SIDE);
    const double shift = std::clamp(roundHalfUp((stretched.start - region.start) / scale), -MAX_SOURCE_OFFSET,
                                    MAX_SOURCE_OFFSET);
    // The target follows from the rounded source, so that the cut pixels lie where the whole
    // stretched picture would have them.
    return {.source = {-shift, length},
            .target = {roundHalfUp(stretched.start - shift * scale), roundHalfUp(length * scale)}};
}

} // namespace

PictureCrop cropPicture(QSize picture, const QRectF& stretched, const QRectF& region)
{
    const AxisCrop x =
        cropAxis(picture.width(), {stretched.x(), stretched.width()}, {region.x(), region.width()});
    const AxisCrop y =
        cropAxis(picture.height(), {stretched.y(), stretched.height()}, {region.y(), region.height()});
    return {.source = {toInt(x.source.start), toInt(y.source.start), toInt(x.source.length),
                       toInt(y.source.length)},
            .target = {x.target.start, y.target.start, x.target.length, y.target.length}};
}

} // namespace kestrin::maplib
