/*
 * Draws a star icon as three filled stars on top of each other, with a soft shadow as a separate
 * shape. The constructor and setSize() both go through drawAt(), which builds image and shadow
 * anew. Each star takes its rounded outline from a cache that all icons share, then shifts it by
 * the layer's offset. The cache depends on box and radius alone, so icons of one size but
 * different colours use the same outlines.
 */
#include "maplib/tilemap/pois/StarMapIcon.h"

#include "maplib/tilemap/pois/SoftShadow.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

/// One of the three stars that lie on each other. Its box is larger than the icon by `growth`.
struct StarLayer {
    QPointF offset;
    int growth;
    int cornerRadius;
};

// For a size of 29 the boxes are 31, 24 and 20 wide. The halo reaches from -1 to 30, and the face,
// from 4.75 to 24.75, leaves 2 pixels of the edge star on either side, which spans 2.75 to 26.75.
constexpr StarLayer HALO{{-1, -1}, 2, 7};
constexpr StarLayer EDGE{{2.75, 2.5}, -5, 3};
constexpr StarLayer FACE{{4.75, 4.5}, -9, 1};
constexpr QRgb WHITE = 0xFFFFFF;
constexpr double HALO_ALPHA = 0.75;
constexpr QRgb EDGE_COLOR = 0x666666;

// As shares of the star's size
constexpr double SHADOW_HEIGHT = 0.2;
constexpr double SHADOW_LEFT = 0.1;

/// The unit vector from one point to another; straight down when they are the same.
QPointF direction(QPointF from, QPointF to)
{
    // With x as the first argument the angle is measured from the y axis, so the sine gives x and
    // the cosine y: a step of (3, 0) becomes (1, 0). Equal points give an angle of 0, where
    // dividing by their distance would fail.
    const double angle = std::atan2(to.x() - from.x(), to.y() - from.y());
    return {std::sin(angle), std::cos(angle)};
}

// Each corner is cut back along its two edges by the radius times its share `c`. With a radius of
// 7 a tip is cut by 7 pixels and an inner corner by 1.75.
StarMapIcon::Corners roundCorners(int box, int radius)
{
    constexpr size_t COUNT = StarMapIcon::POINTS.size();
    const auto pointAt = [box](size_t index) {
        const StarMapIcon::Point& point = StarMapIcon::POINTS[index % COUNT];
        return QPointF(point.x, point.y) * box;
    };

    StarMapIcon::Corners corners;
    for (size_t i = 0; i < COUNT; ++i) {
        const QPointF point = pointAt(i);
        const double rounding = radius * StarMapIcon::POINTS[i].c;
        // Adding COUNT before subtracting 1 keeps the unsigned index from wrapping below zero:
        // corner 0 gets 9 as its predecessor.
        corners[i] = {.point = point,
                      .a = point - rounding * direction(pointAt(i + COUNT - 1), point),
                      .b = point + rounding * direction(point, pointAt(i + 1))};
    }
    return corners;
}

StarMapIcon::Corners cachedCorners(int box, int radius)
{
    // The halo of a star of size 29 is stored under "31x31:7".
    const QString key = QString("%1x%1:%2").arg(box).arg(radius);
    if (!StarMapIcon::COMMAND_CACHE.contains(key)) {
        StarMapIcon::COMMAND_CACHE.insert(key, roundCorners(box, radius));
    }
    return StarMapIcon::COMMAND_CACHE.value(key);
}

/// Traces one star and ends the fill that the caller began.
void fillStar(Drawing& drawing, int size, const StarLayer& layer)
{
    const StarMapIcon::Corners corners = cachedCorners(size + layer.growth, layer.cornerRadius);
    // Starting where the last corner's rounding ends makes the first line the edge into corner 0,
    // and the last curve closes the outline.
    drawing.moveTo(corners.back().b + layer.offset);
    for (const StarMapIcon::Corner& corner : corners) {
        drawing.lineTo(corner.a + layer.offset);
        drawing.curveTo(corner.point + layer.offset, corner.b + layer.offset);
    }
    drawing.endFill();
}

/// Centred on the star's top-left corner, from where the light seems to come.
Gradient faceGradient(double size, QRgb color)
{
    // The box is centred on the origin, so the star lies in its lower right quarter. At size 29
    // the white reaches 68/255 of 43.5 pixels, about 11.6, to the right; the full colour is
    // reached at about 23.2 and then fades.
    return {.kind = Gradient::Kind::Radial,
            .stops = {{WHITE, 1, 68}, {color, 1, 136}, {color, 0.15, 255}},
            .box = {-1.5 * size, -size, 3 * size, 2 * size}};
}

std::shared_ptr<VectorShape> makeStar(int size, QRgb color)
{
    auto star = std::make_shared<VectorShape>();
    Drawing& drawing = star->drawing();
    // The order is from back to front, as later fills cover earlier ones.
    drawing.beginFill(WHITE, HALO_ALPHA);
    fillStar(drawing, size, HALO);
    drawing.beginFill(EDGE_COLOR);
    fillStar(drawing, size, EDGE);
    drawing.beginFill(faceGradient(size, color));
    fillStar(drawing, size, FACE);
    return star;
}

} // namespace

StarMapIcon::StarMapIcon(int size, QRgb color) : _color(color)
{
    drawAt(size);
}

void StarMapIcon::setSize(double width, double /*height*/)
{
    drawAt(width);
}

std::shared_ptr<MapIcon> StarMapIcon::clone() const
{
    return withSameLabel(std::make_shared<StarMapIcon>(toInt(getWidth()), _color));
}

void StarMapIcon::drawAt(double size)
{
    setImage(makeStar(toInt(size), _color), size, size);

    // A size of 30 gives a shadow 6 high that starts at (3, 24), so it ends level with the star's
    // bottom and sticks out to the right.
    const int shadowHeight = toInt(size * SHADOW_HEIGHT);
    auto shadow = std::make_shared<VectorShape>();
    shadow->setCacheAsBitmap(true);
    drawSoftShadow(shadow->drawing(), QSizeF(toInt(size), shadowHeight));
    setShadow(shadow, SHADOW_LEFT * size, size - shadowHeight, size, shadowHeight);
}

} // namespace kestrin::maplib
