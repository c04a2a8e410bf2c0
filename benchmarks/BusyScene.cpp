/*
 * Builds a map view with its tiles answered, a long route and a grid of pins, and throws if they
 * did not reach the map. The route's overlay and linePen() take their colour, opacity and width
 * from the same constants, so a stroke of linePixels() with that pen matches the route on the map.
 */
#include "BusyScene.h"

#include "Measure.h"
#include "maplib/tilemap/overlays/LineOverlay.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace kestrin::bench {

namespace {

using namespace maplib;

constexpr QRgb LINE_COLOR = 0x0000EE;
constexpr double LINE_ALPHA = 0.6;
constexpr double LINE_WIDTH = 10;
/// How far the route keeps from the edges of the view.
constexpr double LINE_INSET = 20;
constexpr QPointF FIRST_PIN(16, 60);
constexpr QPointF PIN_SPACING(32, 36);

LatLng under(const TileMap& map, QPointF pixel)
{
    // Aims at the middle of the pixel, so that a small rounding error on the way to degrees and
    // back does not end in the neighbouring pixel.
    return map.pixToLL(pixel + QPointF(0.5, 0.5));
}

/// A figure that crosses itself a few times, as a route that comes back does.
LatLngCollection winding(const TileMap& map)
{
    const QSizeF reach = QSizeF(PHONE_SCREEN) / 2 - QSizeF(LINE_INSET, LINE_INSET);
    const QPointF middle = QRectF({}, QSizeF(PHONE_SCREEN)).center();
    LatLngCollection points;
    for (int i = 0; i < BusyScene::LINE_POINTS; ++i) {
        // Stops one step short of a full turn, so the last point does not repeat the first. Point
        // 0 lies at the middle of the width and 0.84 of the reach below the middle of the height.
        const double turn = 2 * std::numbers::pi * i / BusyScene::LINE_POINTS;
        points.add(under(map, middle + QPointF(reach.width() * std::sin(3 * turn),
                                               reach.height() * std::sin(4 * turn + 1))));
    }
    return points;
}

} // namespace

BusyScene::BusyScene() : OffscreenMap(PHONE_SCREEN, {}, ZOOM, LatLng(0, 0))
{
    answerTiles(http, tile);

    line = std::make_shared<LineOverlay>();
    line->setAll({.shapePoints = winding(*map),
                  .color = LINE_COLOR,
                  .colorAlpha = LINE_ALPHA,
                  .borderWidth = LINE_WIDTH});
    map->addShape(line);
    for (int row = 0; row < PIN_ROWS; ++row) {
        for (int column = 0; column < PIN_COLUMNS; ++column) {
            // The last pin, in column 19 and row 24, has its tip at (624, 924).
            const QPointF tip = FIRST_PIN + QPointF(column * PIN_SPACING.x(), row * PIN_SPACING.y());
            pins.push_back(std::make_shared<Poi>(under(*map, tip)));
            map->addShape(pins.back());
        }
    }
    if (line->drawing().isEmpty() || !pins.back()->icon()->stage()) {
        throw Error("The route and the pins are not on the map");
    }
}

void BusyScene::paint(QImage& frame) const
{
    QPainter painter(&frame);
    driver.stage().paintFrame(painter);
}

QPolygonF BusyScene::linePixels() const
{
    QPolygonF pixels;
    for (const LatLng& point : line->shapePoints()) {
        pixels << map->llToPix(point);
    }
    return pixels;
}

QPen BusyScene::linePen()
{
    // A QColor made from a QRgb is opaque whatever its top byte holds, so the opacity has to be
    // set separately.
    QColor color(LINE_COLOR);
    color.setAlphaF(LINE_ALPHA);
    return {color, LINE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace kestrin::bench
