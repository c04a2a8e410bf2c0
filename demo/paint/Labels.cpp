/*
 * Draws the labels that LabelLayout has placed for the canvas's zoom level. For each one in reach,
 * paintLabels() moves the painter's origin to the labelled point and turns it, so that
 * paintLabel() can work in pixels around (0, 0). Colours depend on the kind of label and on the
 * backdrop.
 */
#include "demo/paint/Labels.h"

#include "demo/paint/Canvas.h"
#include "demo/paint/LabelLayout.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace kestrin::demo {
namespace {

constexpr QRgb SHIELD_COLOUR = 0x3F6FB5;

QColor inkOf(LabelKind kind)
{
    switch (kind) {
    case LabelKind::Country:
        return 0x5C566B;
    case LabelKind::State:
        return 0x8C869A;
    case LabelKind::Sea:
    case LabelKind::Water:
        return 0x3B76A6;
    case LabelKind::Town:
    case LabelKind::Village:
        return 0x2B2F36;
    case LabelKind::Park:
        return 0x35753A;
    case LabelKind::Place:
        return 0xA85A1E;
    case LabelKind::School:
        return 0x9C2F3F;
    default:
        return 0x50545C;
    }
}

void paintLabel(QPainter& painter, const Label& label, const QFont& font, Backdrop backdrop)
{
    QPainterPath text;
    // addText() takes the left end of the baseline. Half the height of a capital below the middle
    // centres the text vertically.
    text.addText(label.offset + QPointF(-label.width / 2, QFontMetricsF(font).capHeight() / 2), font,
                 label.text);

    if (label.kind == LabelKind::Shield) {
        painter.setPen(QPen(Qt::white, 1.2));
        painter.setBrush(QColor(SHIELD_COLOUR));
        painter.drawRoundedRect(QRectF(-11, -8, 22, 16), 4, 4);
        painter.fillPath(text, Qt::white);
        return;
    }
    const QColor ink = inkOf(label.kind);
    // The origin is the labelled point, so the dot stays there while the text stands off.
    if (!label.offset.isNull()) {
        const double radius = label.kind == LabelKind::Village ? 3.2 : 4.4;
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(ink.lighter(125));
        painter.drawEllipse(QPointF(), radius, radius);
    }
    const bool onLight = backdrop == Backdrop::Light;
    const bool onWater = label.kind == LabelKind::Sea || label.kind == LabelKind::Water;
    // The halo goes under the text, or it would eat into the letters. On a light map it is fainter
    // for names on water.
    painter.strokePath(
        text, roundPen(onLight ? QColor(255, 255, 255, onWater ? 90 : 225) : QColor(15, 20, 25, 215), 3));
    // On a dark backdrop the ink keeps its hue but becomes nearly white.
    painter.fillPath(text, onLight ? ink : QColor::fromHslF(ink.hslHueF(), ink.hslSaturationF(), 0.95F));
}

} // namespace

void paintLabels(Canvas& canvas, Backdrop backdrop)
{
    QPainter& painter = canvas.painter();
    const double scale = canvas.scale();
    for (const Label& label : labelsAt(canvas.zoomLevel())) {
        // An upper bound in any direction: width 60 and offset (39, 0) give 69 pixels, converted
        // to the plane.
        const double reach = (label.width / 2 + label.offset.manhattanLength()) / scale;
        if (canvas.area().adjusted(-reach, -reach, reach, reach).contains(label.point)) {
            painter.translate(canvas.toPixels().map(label.point));
            painter.rotate(label.angle);
            paintLabel(painter, label, labelFont(label.kind, canvas.zoomLevel()), backdrop);
            // Shapes reach the painter already in pixels, so its normal state is no transform.
            painter.resetTransform();
        }
    }
}

} // namespace kestrin::demo
