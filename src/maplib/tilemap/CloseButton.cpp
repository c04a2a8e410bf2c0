/*
 * Draws a round button as a circle with a plus sign, and turns the whole by 45 degrees to make a
 * cross. The setters and the pointer's coming and going all end in `draw`, which takes either the
 * normal or the hover colours. Positions and sizes are shares of the radius; only the line width
 * stays fixed.
 */
#include "maplib/tilemap/CloseButton.h"

#include "maplib/tilemap/TileMap.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::maplib {

namespace {

constexpr double LINE_WIDTH = 2;
/// Turns the plus sign into a cross.
constexpr double TURN = 45;

// In units of the button's radius.
constexpr QPointF CIRCLE_CENTER{0.5, 0.55};
constexpr double CIRCLE_RADIUS = 0.4;
constexpr QLineF PLUS_STROKES[] = {{0.31, 0.55, 0.69, 0.55}, {0.5, 0.35, 0.5, 0.77}};

} // namespace

CloseButton::CloseButton(const TileMap& map, int radius)
    : _button(addNew<DisplayContainer>()), _cross(_button->addNew<VectorShape>())
{
    // On a mobile map 20 becomes 40, while 30 stays 30. A caller who passes 20 explicitly gets 40
    // as well, for it equals the default.
    const bool grows = map.isMobile() && radius == CloseButtonStyle::DEFAULT_RADIUS;
    // The setter also makes the first drawing.
    setButtonRadius(grows ? CloseButtonStyle::MOBILE_RADIUS : radius);
    DisplayObject::setRotation(TURN);
    _button->addEventListener(PointerEvent::ROLL_OVER, this, [this] { draw(_style.hover); });
    _button->addEventListener(PointerEvent::ROLL_OUT, this, [this] { draw(_style.normal); });
}

void CloseButton::draw(const CloseButtonStyle::Colors& colors)
{
    const double unit = _style.radius;

    Drawing& circle = _button->drawing();
    circle.clear();
    circle.setLineStyle({LINE_WIDTH, colors.border});
    circle.beginFill(colors.base, _style.alpha);
    circle.drawCircle(CIRCLE_CENTER * unit, CIRCLE_RADIUS * unit);
    circle.endFill();

    Drawing& cross = _cross->drawing();
    cross.clear();
    cross.setLineStyle({LINE_WIDTH, colors.symbol});
    for (const QLineF& stroke : PLUS_STROKES) {
        cross.moveTo(stroke.p1() * unit);
        cross.lineTo(stroke.p2() * unit);
    }
}

} // namespace kestrin::maplib
