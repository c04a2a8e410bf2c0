/*
 * Draws every icon from shapes in code, on a square of 100 units that icon() scales to the size in
 * pixels. The public functions supply the geometry, and plate() puts a coloured plate under the
 * symbols for turns, start and end. Nothing is cached or shared: each call paints a new
 * transparent image.
 */
#include "demo/paint/Icons.h"

#include "demo/paint/Canvas.h"

#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace kestrin::demo {
namespace {

// QColor ignores the alpha byte of a QRgb, so colours written without one come out opaque.
constexpr QRgb BRAND = 0x1F6FB8;
constexpr QRgb INK = 0x23272E;

/// Paints in a square of 100 units, scaled to the picture's shorter side.
QImage icon(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A wide picture has more than 100 units across: at 90 by 30 pixels the scale is 0.3, and x
    // runs to 300.
    const double scale = std::min(size.width(), size.height()) / 100.0;
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    paint(painter);
    return image;
}

/// A white symbol on a coloured plate.
QImage plate(int size, QRgb colour, const std::function<void(QPainter&)>& paintSymbol)
{
    return icon({size, size}, [&](QPainter& painter) {
        painter.setBrush(QColor(colour));
        painter.drawRoundedRect(QRectF(4, 4, 92, 92), 22, 22);
        painter.setBrush(Qt::white);
        paintSymbol(painter);
    });
}

void paintCompassNeedle(QPainter& painter)
{
    painter.drawPolygon(QPolygonF({{50, 20}, {73, 76}, {50, 64}, {27, 76}}));
}

/// The outline of an arrow around its bend at the origin.
QPainterPath turnArrow(double angle)
{
    // As y grows downwards, 0 degrees gives (0, -1), straight up, and 90 gives (1, 0), to the
    // right.
    const QPointF heading(std::sin(qDegreesToRadians(angle)), -std::cos(qDegreesToRadians(angle)));
    // Beyond 100 degrees the bend moves 22 units aside, so that the head comes down beside the
    // shaft and not on top of it.
    const bool turnsBack = std::abs(angle) > 100;
    const QPointF bend = turnsBack ? QPointF(std::copysign(22, angle), -14) : QPointF();
    const QPointF neck = bend + heading * (turnsBack ? 17 : 22);

    QPainterPath shaft({0, std::abs(angle) < 60 ? 22.0 : 36.0});
    shaft.lineTo(0, turnsBack ? 2 : 13);
    // The first control point lies above the shaft and the second on the line of the heading, so
    // the curve joins both straight parts without a kink.
    shaft.cubicTo(turnsBack ? QPointF(0, -16) : QPointF(0, 4), bend - heading * (turnsBack ? 10 : -3),
                  bend + heading * 12);
    // One unit past the base of the head, so that no seam shows between the two.
    shaft.lineTo(neck + heading);
    QPainterPath head;
    head.addPolygon(
        QPolygonF({neck + rightOf(heading) * 16, neck + heading * 21, neck - rightOf(heading) * 16}));
    return QPainterPathStroker(QPen(Qt::white, 11, Qt::SolidLine, Qt::FlatCap))
        .createStroke(shaft)
        .united(head);
}

} // namespace

QImage logoIcon(QSize size)
{
    return icon(size, [&](QPainter& painter) {
        painter.setBrush(QColor(BRAND));
        painter.drawEllipse(QRectF(0, 0, 100, 100));
        painter.setBrush(Qt::white);
        paintCompassNeedle(painter);
        // The name starts at 122 units, right of the disc, and needs a picture more than twice as
        // wide as high.
        if (size.width() > 2 * size.height()) {
            QFont font("Liberation Sans", -1, QFont::Bold);
            font.setPixelSize(108);
            QPainterPath name;
            name.addText(122, 89, font, "Zelvan");
            painter.strokePath(name, roundPen(QColor(255, 255, 255, 220), 22));
            painter.fillPath(name, QColor(BRAND).darker(130));
        }
    });
}

QImage handIcon(bool closed)
{
    QPainterPath hand;
    // The parts overlap; the default odd-even rule would leave holes there.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(26, 44, 56, 46), 18, 18);
    // A finger that starts at 16 when open starts at 30 + 16 / 4 = 34 when closed. All end at 66,
    // inside the palm.
    for (double left = 26; const double tip : {16, 8, 12, 24}) {
        hand.addRoundedRect(QRectF(QPointF(left, closed ? 30 + tip / 4 : tip), QPointF(left + 13, 66)), 6.5,
                            6.5);
        left += 14.3;
    }
    hand.addRoundedRect(QRectF(closed ? 16 : 8, 52, 36, 16), 8, 8);
    return icon({24, 24}, [&](QPainter& painter) {
        // The fill comes second and hides the lines inside the hand.
        painter.strokePath(hand, roundPen(INK, 9));
        painter.fillPath(hand, Qt::white);
    });
}

QImage viaIcon()
{
    return icon({22, 22}, [](QPainter& painter) {
        painter.setPen(QPen(QColor(INK), 18));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(50, 50), 39, 39);
    });
}

QImage turnIcon(double angle, int size)
{
    return plate(size, BRAND, [&](QPainter& painter) {
        const QPainterPath arrow = turnArrow(angle);
        // The arrow's box depends on its angle, so it is centred by measurement.
        painter.drawPath(arrow.translated(QPointF(50, 50) - arrow.boundingRect().center()));
    });
}

QImage startIcon(int size)
{
    return plate(size, 0x2E9455, paintCompassNeedle);
}

QImage endIcon(int size)
{
    return plate(size, 0xD2453D, [](QPainter& painter) {
        QPainterPath pin({50, 82});
        // From 32 degrees below the right, counterclockwise over the top to 32 below the left;
        // straight sides run to the tip.
        pin.arcTo(QRectF(29, 19, 42, 42), -32, 244);
        pin.closeSubpath();
        // Under the odd-even rule this circle is a hole that shows the plate.
        pin.addEllipse(QPointF(50, 40), 8, 8);
        painter.drawPath(pin);
    });
}

QImage incidentIcon(bool roadworks, int severity)
{
    return icon({58, 58}, [&](QPainter& painter) {
        const bool severe = severity >= 4;
        const QColor sign = severe ? 0xE03A30 : severity >= 2 ? 0xFF9F1C : 0xFFDB4A;
        const QPolygonF diamond({{50, 13}, {87, 50}, {50, 87}, {13, 50}});
        painter.setBrush(sign);
        // Each narrower pen leaves a rim of the one before: 2.5 units of shadow, then 5 of white.
        for (const QPen& rim :
             {roundPen(QColor(0, 0, 0, 90), 25), roundPen(Qt::white, 20), roundPen(sign, 10)}) {
            painter.setPen(rim);
            painter.drawPolygon(diamond);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(severe ? QColor(Qt::white) : QColor(INK));
        if (roadworks) {
            painter.drawPolygon(QPolygonF({{46, 25}, {54, 25}, {64, 62}, {36, 62}}));
            painter.drawRoundedRect(QRectF(30, 61, 40, 7), 2, 2);
            // Wider than the cone, but the ends vanish in the sign of the same colour.
            painter.fillRect(QRectF(35, 42, 30, 7), sign);
        } else {
            painter.drawRoundedRect(QRectF(44.5, 26, 11, 32), 5, 5);
            painter.drawEllipse(QPointF(50, 69), 6.5, 6.5);
        }
    });
}

} // namespace kestrin::demo
