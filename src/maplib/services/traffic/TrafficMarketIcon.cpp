/*
 * Draws a traffic light as vector shapes and lets icons of equal width share the result. Setting a
 * width first brings it within the limits, then fetches the drawing for it from a table or makes
 * it, and last drops what was drawn on the icon itself. Painting, bounds and hit tests combine the
 * shared light with the icon's own content, so each of them needs the light that the constructor
 * sets.
 */
#include "maplib/services/traffic/TrafficMarketIcon.h"

#include "runtime/display/Renderer.h"
#include "runtime/display/VectorShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace kestrin::maplib {

namespace {

constexpr QRgb BODY_COLOR = 0xFAF9AB;
constexpr std::array<QRgb, 3> LIGHT_COLORS{0xD22604, 0xF1E304, 0x33A606};
const Effects SHADOW{DropShadowEffect{.distance = 4, .angle = 60, .alpha = 0.7, .strength = 0.4}};

// As shares of the icon's width
constexpr double CORNER_RADIUS = 0.34;
constexpr double LIGHT_RADIUS = 0.27;
constexpr double FIRST_LIGHT_Y = 0.37;
/// As a share of a light's radius.
constexpr double LIGHT_X = 0.13;
/// The outline of a light and one pixel of space.
constexpr double LIGHT_GAP = 2;

/// Goes on to a corner and rounds it, arriving in the direction `along` and turning right.
void roundCorner(Drawing& pen, QPointF corner, QPointF along, double radius)
{
    // Two quadratic curves whose control points lie this far from the corner are close to a quarter circle.
    const double controlInset = 1 - std::tan(M_PI / 8);
    // The middle of the arc, where the two curves meet, lies this share of the radius from the
    // corner on both axes. With a radius of 10 that is about 2.93, and the control points lie
    // about 5.86 from the corner.
    const double middleInset = 1 - std::sin(M_PI / 4);
    const QPointF back = -along * radius;
    // With y pointing down, a right turn takes (1, 0) to (0, 1): arriving rightwards, the pen
    // leaves downwards.
    const QPointF onward = QPointF(-along.y(), along.x()) * radius;
    pen.lineTo(corner + back);
    pen.curveTo(corner + back * controlInset, corner + (back + onward) * middleInset);
    pen.curveTo(corner + onward * controlInset, corner + onward);
}

void drawBody(Drawing& pen, double width)
{
    // The top edge lies at y = 0 and the body is centred on x = 0 for a whole width: 15 gives -7.5
    // to 7.5, and a height of 30.
    const QRectF body(-std::ceil(width) / 2, 0, width, 2 * width);
    const double radius = CORNER_RADIUS * width;
    pen.setLineStyle({.pixelHinting = true});
    pen.beginFill(BODY_COLOR);
    pen.moveTo({body.center().x(), body.top()});
    // Each call also draws the straight side that leads to its corner, so the corners must come in
    // clockwise order. The smallest radius stays positive even at the least width: 0.34 * 13 - 3 =
    // 1.42.
    roundCorner(pen, body.topRight(), {1, 0}, radius - 1);
    roundCorner(pen, body.bottomRight(), {0, 1}, radius - 3);
    roundCorner(pen, body.bottomLeft(), {-1, 0}, radius - 2);
    roundCorner(pen, body.topLeft(), {0, -1}, radius - 1);
    pen.endFill();
}

void drawLights(Drawing& pen, double width)
{
    // For a width of 15 the radius is 4 and the centres lie at y = 5.55, 15.55 and 25.55, so the
    // last light ends at 29.55, just inside the height of 30.
    const double radius = std::floor(LIGHT_RADIUS * width);
    QPointF center(LIGHT_X * radius, FIRST_LIGHT_Y * width);
    pen.setLineStyle({});
    for (const QRgb color : LIGHT_COLORS) {
        pen.beginFill(color);
        pen.drawCircle(center, radius);
        pen.endFill();
        center.ry() += 2 * radius + LIGHT_GAP;
    }
}

} // namespace

struct TrafficMarketIcon::Light : SharedLook {
    VectorShape shape;
};

std::shared_ptr<TrafficMarketIcon::Light> TrafficMarketIcon::lightOfWidth(double width)
{
    // The table holds weak references, so a drawing lives only as long as some icon uses it.
    static std::map<double, std::weak_ptr<Light>> lights;
    if (auto light = lights[width].lock()) {
        return light;
    }
    // This also removes the empty entry that the lookup above has just made for this width; the
    // new light is entered afterwards.
    std::erase_if(lights, [](const auto& entry) { return entry.second.expired(); });
    auto light = std::make_shared<Light>();
    drawBody(light->shape.drawing(), width);
    drawLights(light->shape.drawing(), width);
    lights[width] = light;
    return light;
}

TrafficMarketIcon::TrafficMarketIcon(double width)
{
    setEffects(SHADOW);
    setIconWidth(width);
}

void TrafficMarketIcon::setIconWidth(double width)
{
    // Written as a comparison so that a NaN also ends up as the least width. Both limits are odd,
    // so the step below cannot pass the upper one: 398 becomes 399. A fractional width such as
    // 14.5 stays as it is.
    _iconWidth = width > MIN_WIDTH ? std::min(width, MAX_WIDTH) : MIN_WIDTH;
    if (std::fmod(_iconWidth, 2) == 0) {
        ++_iconWidth;
    }
    _light = lightOfWidth(_iconWidth);
    // Each width is drawn from nothing, so whatever else was drawn on the icon goes too.
    clearDrawing();
    invalidate();
    shareLook(_light);
}

const Effects& TrafficMarketIcon::lookEffects() const
{
    return SHADOW;
}

QRectF TrafficMarketIcon::contentBounds() const
{
    return _light->shape.contentBounds() | ImageMapIcon::contentBounds();
}

bool TrafficMarketIcon::contentContains(QPointF point) const
{
    return _light->shape.contentContains(point) || ImageMapIcon::contentContains(point);
}

void TrafficMarketIcon::paintContent(QPainter& painter) const
{
    _light->shape.paintContent(painter);
    ImageMapIcon::paintContent(painter);
}

double TrafficMarketIcon::width() const
{
    return std::ceil(_iconWidth);
}

double TrafficMarketIcon::height() const
{
    return std::ceil(2 * _iconWidth);
}

void TrafficMarketIcon::setSize(double width, double)
{
    setIconWidth(width);
}

std::shared_ptr<MapIcon> TrafficMarketIcon::clone() const
{
    // The width has already been adjusted and passes through setIconWidth() unchanged, so the
    // clone finds the same shared light. What was drawn on this icon is not copied.
    return std::make_shared<TrafficMarketIcon>(_iconWidth);
}

} // namespace kestrin::maplib
