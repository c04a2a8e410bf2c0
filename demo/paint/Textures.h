#pragma once

#include <QImage>

namespace kestrin::demo {

/// The colours of the earth's landscapes.
struct LandPalette {
    QRgb ice;
    QRgb tundra;
    QRgb forest;
    QRgb grass;
    QRgb desert;
    QRgb rock;
};

/// A rough picture of the earth's landscapes over planeBounds(), without regard to the shores.
QImage landCover(const LandPalette& palette);

/// Grey clouds of all sizes around the middle grey. Like the next one, it repeats without a seam.
QImage grainTexture();

/// Tree tops with their shadows on a transparent ground.
QImage treeTexture(int treeCount);

} // namespace kestrin::demo
