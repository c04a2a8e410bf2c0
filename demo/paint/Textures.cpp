/*
 * Makes the pictures that the map painters stretch or repeat as brushes: a coarse map of
 * landscapes, grey noise and tree tops. The landscapes come from two tables, belts of latitude
 * blended into one another and regions dabbed over them, which refer to palette members so that
 * one geography serves any palette. All randomness comes from chance() with fixed seeds, so the
 * same arguments give the same picture.
 */
#include "demo/paint/Textures.h"

#include "demo/world/Geometry.h"
#include "demo/world/Projection.h"

#include <QPainter>

#include <cmath>

namespace kestrin::demo {
namespace {

constexpr int COVER_SIZE = 512;
constexpr int TEXTURE_SIZE = 512;

using Landscape = QRgb LandPalette::*;

/// The landscape along a circle of latitude, where no region says otherwise.
struct Belt {
    double lat;
    Landscape landscape;
};

// These become the stops of a gradient. Two neighbours with the same landscape hold its colour
// between them, as tundra from 71 to 64 degrees, while differing ones blend, as tundra into forest
// from 64 to 58. Beyond the first and the last stop the ice simply continues.
constexpr Belt BELTS[] = {{78, &LandPalette::ice},    {71, &LandPalette::tundra}, {64, &LandPalette::tundra},
                          {58, &LandPalette::forest}, {48, &LandPalette::forest}, {38, &LandPalette::grass},
                          {14, &LandPalette::grass},  {4, &LandPalette::forest},  {-8, &LandPalette::forest},
                          {-22, &LandPalette::grass}, {-52, &LandPalette::grass}, {-62, &LandPalette::ice}};

/// A landscape that is scattered along a line, to a width in degrees.
struct Region {
    Landscape landscape;
    Position from;
    Position to;
    double width;
};

// Later entries are painted over earlier ones. The position in the table also seeds the spots, so
// inserting a region changes the scatter of those after it.
constexpr Region REGIONS[] = {
    {&LandPalette::forest, {32, -91}, {45, -72}, 6},   {&LandPalette::grass, {52, -109}, {40, -96}, 6},
    {&LandPalette::desert, {43, -116}, {27, -104}, 6}, {&LandPalette::desert, {38, -117}, {28, -113}, 4},
    {&LandPalette::rock, {56, -123}, {37, -106}, 2.5}, {&LandPalette::forest, {52, -125}, {39, -122}, 2},
    {&LandPalette::forest, {19, -97}, {8, -78}, 4},    {&LandPalette::ice, {63, -46}, {80, -40}, 9},
    {&LandPalette::ice, {72, -42}, {79, -42}, 16},     {&LandPalette::rock, {-10, -76}, {-36, -69}, 3},
    {&LandPalette::desert, {-22, -68}, {-48, -69}, 3}, {&LandPalette::desert, {23, -11}, {23, 22}, 10},
    {&LandPalette::desert, {24, 16}, {25, 52}, 10},    {&LandPalette::desert, {30, 50}, {43, 66}, 9},
    {&LandPalette::desert, {40, 76}, {44, 110}, 7},    {&LandPalette::rock, {35, 76}, {31, 98}, 4},
    {&LandPalette::forest, {16, 100}, {30, 117}, 6},   {&LandPalette::desert, {-22, 16}, {-27, 22}, 6},
    {&LandPalette::desert, {-25, 119}, {-26, 140}, 8}, {&LandPalette::desert, {5, 42}, {10, 49}, 4}};

QPointF coverPixel(Position position)
{
    const QRectF bounds = planeBounds();
    return (toPlane(position) - bounds.topLeft()) * COVER_SIZE / bounds.width();
}

void paintRegion(QPainter& painter, const Region& region, QColor colour, int seed)
{
    constexpr int SPOTS = 260;
    // Turns degrees of longitude into pixels of the cover: 6 degrees are 6 * 512 / 360, or about
    // 8.5 pixels.
    const double width = region.width * COVER_SIZE / 360;
    for (int spot = 0; spot < SPOTS; ++spot) {
        const auto roll = [&](int salt) { return chance(seed, spot, salt); };
        // The difference of two rolls lies between -1 and 1 and is mostly near 0, so spots crowd
        // along the line and thin out to the sides.
        const QPointF scatter = QPointF(roll(1) - roll(2), roll(3) - roll(4)) * width * 1.2;
        const QPointF centre = mix(coverPixel(region.from), coverPixel(region.to), roll(0)) + scatter;
        const double radius = width * (0.2 + 0.5 * roll(5));
        QRadialGradient fade(centre, radius);
        // Has to be set again for each spot, because the previous round left the colour fully
        // transparent.
        colour.setAlphaF(0.55F);
        fade.setColorAt(0, colour);
        colour.setAlpha(0);
        fade.setColorAt(1, colour);
        painter.setBrush(fade);
        painter.drawEllipse(centre, radius, radius);
    }
}

QImage greyNoise(int size)
{
    QImage noise(size, size, QImage::Format_Grayscale8);
    for (int y = 0; y < size; ++y) {
        uchar* row = noise.scanLine(y);
        for (int x = 0; x < size; ++x) {
            // The size acts as the salt, so noise of one size is not a mere enlargement of
            // another. A roll below 1 keeps the value within 255.
            row[x] = uchar(256 * chance(x, y, size));
        }
    }
    return noise.convertToFormat(QImage::Format_RGB32);
}

void paintTree(QPainter& painter, QPointF centre, double radius, double tone)
{
    const QColor leaves = QColor::fromHsvF(float(0.24 + 0.1 * tone), 0.5F, float(0.36 - 0.1 * tone));
    const QPointF light(radius / 3, radius / 3);
    painter.setBrush(QColor(10, 20, 12, 110));
    painter.drawEllipse(centre + light, radius, radius);

    QRadialGradient crown(centre - light, radius * 1.4);
    crown.setStops({{0, leaves.lighter(125)}, {1, leaves.darker(150)}});
    painter.setBrush(crown);
    // The box reaches 1.2 radii from the centre on each side, as 3.6 times a third of the radius.
    // The outline is seeded by the tone alone, so copies of one tree have the same shape.
    painter.drawPolygon(blob({centre - 3.6 * light, centre + 3.6 * light}, 0.09, int(tone * 1000)));
}

} // namespace

QImage landCover(const LandPalette& palette)
{
    QImage image(COVER_SIZE, COVER_SIZE, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient belts(0, 0, 0, COVER_SIZE);
    for (const Belt& belt : BELTS) {
        belts.setColorAt(coverPixel({belt.lat, 0}).y() / COVER_SIZE, palette.*belt.landscape);
    }
    painter.fillRect(image.rect(), belts);
    painter.setPen(Qt::NoPen);
    for (int seed = 0; const Region& region : REGIONS) {
        paintRegion(painter, region, palette.*region.landscape, ++seed);
    }
    return image;
}

QImage grainTexture()
{
    QImage image(TEXTURE_SIZE, TEXTURE_SIZE, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int octave = 1, cells = 8; cells <= TEXTURE_SIZE; ++octave, cells *= 2) {
        const double stretch = double(TEXTURE_SIZE) / cells;
        QBrush noise(greyNoise(cells));
        noise.setTransform(QTransform::fromScale(stretch, stretch));
        // Opacities of 1, 1/2, 1/3 and so on leave all layers with equal weight in the result: the
        // third keeps two thirds of a picture that was half first and half second. The first layer
        // is opaque, and must be, since the image starts with undefined content.
        painter.setOpacity(1.0 / octave);
        painter.fillRect(image.rect(), noise);
    }
    return image;
}

QImage treeTexture(int treeCount)
{
    constexpr double LARGEST_RADIUS = 12;
    QImage image(TEXTURE_SIZE, TEXTURE_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Allows 24 pixels around the image. A shadow of the largest tree reaches 12 + 4 = 16 from its
    // centre, so trees whose centres lie further out leave no mark.
    const QRectF reach = QRectF(image.rect()).marginsAdded(QMarginsF(2, 2, 2, 2) * LARGEST_RADIUS);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int tree = 0; tree < treeCount; ++tree) {
        // A tree on an edge comes in again on the opposite one.
        for (int copy = 0; copy < 9; ++copy) {
            // Counts through the nine shifts from (-1, -1) to (1, 1), with copy 4 in place. A tree
            // at x = 507 also appears at -5, where its right part fills the left edge. The other
            // rolls ignore the copy, so both halves match.
            const QPoint shift(copy % 3 - 1, copy / 3 - 1);
            const QPointF centre = (QPointF(chance(tree, 1), chance(tree, 2)) + shift) * TEXTURE_SIZE;
            if (reach.contains(centre)) {
                paintTree(painter, centre, LARGEST_RADIUS * (0.45 + 0.55 * chance(tree, 3)), chance(tree, 4));
            }
        }
    }
    return image;
}

} // namespace kestrin::demo
