/*
 * Draws two round zoom buttons on a background and turns pointer input on them into zoom steps.
 * Every drawing method computes its geometry from the control's width and its colours from the
 * style and the map's type, so a change to any of these ends in redrawControl. Width and style may
 * be set before initialize: they are stored, and nothing is painted until there is a map. The
 * pointer handlers find their button through buttonOf, then either repaint that button in another
 * look or pass it to zoomBy.
 */
#include "maplib/tilemap/controls/SMZoomControl.h"

#include "maplib/Config.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/util/Tooltip.h"
#include "runtime/input/PointerEvent.h"

#include <cmath>
#include <numbers>

namespace kestrin::maplib {

namespace {

using std::numbers::pi;

// Lengths as shares of the control's width
constexpr double CORNER_SIZE = 0.9;
// At a width of 28 the radius is 11.76. The minus button's centre is then at y 41.16 and its
// lowest point at 52.92, inside the background's height of 56.
constexpr double BUTTON_RADIUS = 0.42;
constexpr double IN_BUTTON_Y = 0.53;
constexpr double OUT_BUTTON_Y = 1.47;
constexpr double ZOOM_BAR_STEP = 0.282;
constexpr double SYMBOL_STROKE = 0.07;

constexpr double FRESH_HIGH_CONTRAST_BORDER_ALPHA = 0.5;
constexpr DropShadowEffect BUTTON_SHADOW{.distance = 3, .angle = 90, .alpha = 0.7, .strength = 0.5};

LineStyle border(QRgb color, double alpha)
{
    return {.width = 1, .color = color, .alpha = alpha, .pixelHinting = true};
}

std::vector<Gradient::Stop> stopsOf(const ZoomControlStyle::Ends<QRgb>& colors,
                                    const ZoomControlStyle::Ends<double>& alphas,
                                    const ZoomControlStyle::Ends<int>& ratios)
{
    return {{colors[0], alphas[0], ratios[0]}, {colors[1], alphas[1], ratios[1]}};
}

/// Turns a linear gradient by 45 degrees as if its box were square and only then stretched into shape.
void runDiagonally(Gradient& gradient)
{
    // The box must not be empty, or the length below becomes 0 / 0. This copy keeps the old size
    // and centre while the gradient's own box is changed.
    const QRectF box = gradient.box;
    // The length equals the side for a square box, as an unstretched gradient's would. A box of 28
    // by 56 gives about 35.4.
    const double length =
        std::numbers::sqrt2 * box.width() * box.height() / std::hypot(box.width(), box.height());
    // Stretching a square tilts its lines of equal colour, and the gradient must stay at right
    // angles to them. Hence width over height: 28 by 56 gives about 26.6 degrees, not 63.4.
    gradient.rotation = std::atan2(box.width(), box.height());
    gradient.box.setWidth(length);
    // setWidth keeps the left edge in place, so the box has to be centred again.
    gradient.box.moveCenter(box.center());
}

} // namespace

// Members are built in the order in which the header declares them, so the background is added
// first, then the two buttons, then the tooltip. Reordering those fields would change the order in
// which the children are added.
SMZoomControl::SMZoomControl(int width)
    : _width(width),
      _background(addNew<DisplayContainer>()),
      _inButton(makeButton("inButton", true)),
      _outButton(makeButton("outButton", false)),
      _tooltip(addNew<Tooltip>())
{
    setPlacement(MapCornerPlacement(MapCorner::TOP_RIGHT, {38, 125}));
    setCacheAsBitmap(true);
}

void SMZoomControl::initialize(TileMap& map)
{
    Control::initialize(map);
    setType(Constants::CONTROL_ZOOM);
    // The map's type decides between the normal and the high contrast colours, so a new type needs
    // a full redraw.
    map.addEventListener(TileMapEvent::MAP_TYPE_CHANGED, this, &SMZoomControl::redrawControl);
    // This overrides a setUseTooltip(true) made earlier. Switching tooltips on afterwards shows
    // none either, since listenTo attaches no hover handlers on mobile.
    if (map.isMobile()) {
        _useTooltip = false;
    }
    listenTo(*_inButton.face, map.isMobile());
    listenTo(*_outButton.face, map.isMobile());
    redrawControl();
}

void SMZoomControl::redrawControl()
{
    if (map()) {
        drawButtons();
    }
}

void SMZoomControl::setControlWidth(int width)
{
    _width = width;
    redrawControl();
}

void SMZoomControl::setStyle(const ZoomControlStyle& style)
{
    _style = style;
    redrawControl();
}

void SMZoomControl::drawButtons()
{
    drawBackground();
    drawButton(_inButton, Look::Fresh);
    drawButton(_outButton, Look::Fresh);
}

void SMZoomControl::drawBackground()
{
    const QRectF area(0, 0, _width, 2.0 * _width);
    Gradient fill{.kind = _style.gradientType,
                  .box = area,
                  .spread = _style.gradientSpreadMethod,
                  .interpolation = _style.gradientInterpolationMethod};
    Drawing& drawing = _background->drawing();
    drawing.clear();
    if (isHighContrast()) {
        drawing.setLineStyle(border(_style.highContrastBorderColor, _style.highContrastBorderAlpha));
        fill.stops = stopsOf(_style.gradientHighContrastColors, _style.gradientHighContrastAlphas,
                             _style.gradientRatios);
        // Only the gradient's box moves, by 9.3 pixels at a width of 28. The rectangle drawn below
        // still uses the unmoved area.
        fill.box.translate(_width / 3.0, 0);
    } else {
        drawing.setLineStyle(border(_style.controlBorderColor, _style.controlBorderAlpha));
        fill.stops = stopsOf(_style.gradientBaseColors, _style.gradientBaseAlphas, _style.gradientRatios);
        // The emptiness test keeps a width of 0 away from the division in runDiagonally. A
        // gradient of another kind keeps the plain box.
        if (fill.kind == Gradient::Kind::Linear && !area.isEmpty()) {
            runDiagonally(fill);
        }
    }
    drawing.beginFill(fill);
    drawing.drawRoundRect(area, CORNER_SIZE * _width, CORNER_SIZE * _width);
    drawing.endFill();
}

// Hovered and Pressed share the gradient fill, Fresh and Released the flat one; the latter two
// differ only in the border that borderOf picks. The face is cleared first, so a button can be
// repainted alone and as often as needed.
void SMZoomControl::drawButton(const Button& button, Look look)
{
    Drawing& drawing = button.face->drawing();
    drawing.clear();
    drawing.setLineStyle(borderOf(look));
    if (look == Look::Hovered || look == Look::Pressed) {
        drawing.beginFill(hoverGradientOf(button));
    } else {
        drawing.beginFill(isHighContrast() ? _style.highContrastBaseColor : _style.baseColor,
                          _style.backgroundAlpha);
    }
    drawing.drawCircle(centerOf(button), BUTTON_RADIUS * _width);
    drawing.endFill();
    drawSymbol(button, look);

    if (_style.useHighContrast) {
        button.face->setEffects({BUTTON_SHADOW});
    }
}

void SMZoomControl::drawSymbol(const Button& button, Look look)
{
    const bool dark = isHighContrast() && look != Look::Hovered;
    Drawing& drawing = button.symbol->drawing();
    drawing.clear();
    drawing.setLineStyle({.width = SYMBOL_STROKE * _width,
                          .color = dark ? _style.highContrastSymbolColor : _style.symbolColor,
                          .pixelHinting = true});

    // The plus sign's bar lies at 0.52, halfway along its upright from 0.34 to 0.7, and not at the
    // button's centre of 0.53. The minus sign follows centerOf, so it moves along when the button
    // makes room for a zoom bar.
    const double barY = button.zoomsIn ? 0.52 * _width : centerOf(button).y();
    drawing.moveTo({0.33 * _width, barY});
    drawing.lineTo({0.66 * _width, barY});
    if (button.zoomsIn) {
        drawing.moveTo(QPointF(0.5, 0.34) * _width);
        drawing.lineTo(QPointF(0.5, 0.7) * _width);
    }
}

void SMZoomControl::onMouseClick(const PointerEvent& event)
{
    _tooltip->hide();
    zoomBy(buttonOf(event));
}

void SMZoomControl::onMouseOver(const PointerEvent& event)
{
    if (!_useTooltip) {
        return;
    }
    const Button& button = buttonOf(event);
    // Truncation keeps the offset on whole pixels: widths of 28 and 29 both give -14.
    const double dx = std::trunc(-0.5 * _width);
    if (button.zoomsIn) {
        _tooltip->show(event, "Zoom In", dx, 10);
    } else {
        const double dy = _hasZoomBar ? 2.0 * _width - 20 : button.face->y() + button.face->height();
        _tooltip->show(event, "Zoom Out", dx, std::trunc(dy));
    }
}

void SMZoomControl::onMouseOut(const PointerEvent&)
{
    _tooltip->hide();
}

void SMZoomControl::onRollOverOut(const PointerEvent& event)
{
    // This handler serves both roll events, and whatever is not ROLL_OVER puts the button back to
    // rest.
    drawButton(buttonOf(event), event.is(PointerEvent::ROLL_OVER) ? Look::Hovered : Look::Released);
}

// Handles both halves of a press. DOWN attaches this same method for UP, and UP detaches it again,
// so the face listens for a release only while it is pressed.
void SMZoomControl::onMobileMouseUpDown(const PointerEvent& event)
{
    const Button& button = buttonOf(event);
    if (event.is(PointerEvent::DOWN)) {
        drawButton(button, Look::Pressed);
        button.face->addEventListener(PointerEvent::UP, this, &SMZoomControl::onMobileMouseUpDown);
        return;
    }
    // Detaching and repainting come before the test below, so a cancelled press or one released
    // elsewhere also leaves the button at rest, just without zooming.
    button.face->removeEventListeners(PointerEvent::UP, this);
    drawButton(button, Look::Released);
    if (!event.cancelled && button.face->hitTestPoint(event.stagePoint)) {
        zoomBy(button);
    }
}

// Runs while the constructor is still initializing members, so it must not read fields declared
// after the button being made. The symbol is a child of the face, which lets drawSymbol clear and
// repaint it separately.
SMZoomControl::Button SMZoomControl::makeButton(const QString& name, bool zoomsIn)
{
    const auto face = addNew<DisplayContainer>();
    face->setName(name);
    return {face, face->addNew<VectorShape>(), zoomsIn};
}

void SMZoomControl::listenTo(DisplayContainer& face, bool mobile)
{
    if (mobile) {
        face.addEventListener(PointerEvent::DOWN, this, &SMZoomControl::onMobileMouseUpDown);
        return;
    }
    face.addEventListener(PointerEvent::CLICK, this, &SMZoomControl::onMouseClick);
    face.addEventListener(PointerEvent::ROLL_OVER, this, &SMZoomControl::onRollOverOut);
    face.addEventListener(PointerEvent::ROLL_OUT, this, &SMZoomControl::onRollOverOut);
    face.addEventListener(PointerEvent::OVER, this, &SMZoomControl::onMouseOver);
    face.addEventListener(PointerEvent::OUT, this, &SMZoomControl::onMouseOut);
}

const SMZoomControl::Button& SMZoomControl::buttonOf(const PointerEvent& event) const
{
    // Whatever is not the plus face counts as the minus button, so these handlers may be attached
    // to the two faces only.
    return event.currentTarget() == _inButton.face.get() ? _inButton : _outButton;
}

void SMZoomControl::zoomBy(const Button& button)
{
    if (!map()) {
        return;
    }
    if (button.zoomsIn) {
        map()->zoomIn();
    } else {
        map()->zoomOut();
    }
}

// Evaluated anew at each drawing and never stored, so a new map type or style takes effect with
// the next redraw.
bool SMZoomControl::isHighContrast() const
{
    const QString mapType = map() ? map()->mapType() : QString();
    return _style.useHighContrast &&
           (mapType == Constants::MAP_TYPE_SAT || mapType == Constants::MAP_TYPE_HYB);
}

QPointF SMZoomControl::centerOf(const Button& button) const
{
    // With a zoom bar each further level moves the button down by 0.282 widths, 7.9 pixels at a
    // width of 28. Setting the flag does not redraw, so the move shows only at the next drawing.
    const double outButtonY = _hasZoomBar ? Config::MAX_MAP_ZOOM_LEVEL * ZOOM_BAR_STEP : OUT_BUTTON_Y;
    return QPointF(0.5, button.zoomsIn ? IN_BUTTON_Y : outButtonY) * _width;
}

LineStyle SMZoomControl::borderOf(Look look) const
{
    if (look == Look::Hovered || look == Look::Pressed) {
        return border(_style.baseColor, 1);
    }
    if (!isHighContrast()) {
        return border(_style.baseColor, _style.controlBorderAlpha);
    }
    // Only here do Fresh and Released differ: with the default style the border's alpha is 0.5
    // after a full redraw and 0.3 once the pointer has left or been released.
    return border(_style.highContrastBorderColor,
                  look == Look::Fresh ? FRESH_HIGH_CONTRAST_BORDER_ALPHA : _style.highContrastBorderAlpha);
}

Gradient SMZoomControl::hoverGradientOf(const Button& button) const
{
    // The gradient's box is a square whose side is the button's radius, and the quarter turn makes
    // the colours run vertically. For the plus button at a width of 28 it spans y 17.64 to 29.4,
    // while the circle spans 3.08 to 26.6, so the change of colour falls in the lower half.
    const double side = BUTTON_RADIUS * _width;
    const double outButtonTop = _hasZoomBar ? centerOf(button).y() + side / 4 : 3.47 * side;
    return {.stops = stopsOf(_style.gradientHoverColors, _style.gradientHoverAlphas, _style.gradientRatios),
            .box = {side / 2, button.zoomsIn ? 1.5 * side : outButtonTop, side, side},
            .rotation = pi / 2};
}

} // namespace kestrin::maplib
