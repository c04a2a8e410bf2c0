#include "BusyScene.h"
#include "Measure.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/overlays/LineOverlay.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"

#include <QPainter>

namespace kestrin::bench {
namespace {

using namespace maplib;

/// Where the frame shows the route, not under a pin; none when it shows it nowhere.
std::optional<QPoint> routeShown(const BusyScene& scene)
{
    const QPolygonF route = scene.linePixels();
    const auto shown = std::ranges::find_if(route, [&](QPointF point) {
        return QRectF({}, QSizeF(PHONE_SCREEN)).contains(point) &&
               scene.driver.stage().objectAt(point) == scene.line.get();
    });
    return shown == route.end() ? std::nullopt : std::optional(shown->toPoint());
}

/// Where the frame shows the dot of the topmost pin in view. Pins that come later do not reach it.
QPoint topmostDot(const BusyScene& scene)
{
    for (auto pin = scene.pins.rbegin(); pin != scene.pins.rend(); ++pin) {
        const MapIcon& icon = *(*pin)->icon();
        const QPoint dot = icon.localToGlobal({icon.getWidth() / 2, icon.getHeight() / 2}).toPoint();
        if (QRect({}, PHONE_SCREEN).contains(dot)) {
            return dot;
        }
    }
    throw Error("No pin is in view");
}

bool showsRouteAndPins(const BusyScene& scene, const QImage& frame)
{
    const std::optional<QPoint> route = routeShown(scene);
    const auto isBlue = [](QRgb pixel) { return qBlue(pixel) > 2 * std::max(qRed(pixel), qGreen(pixel)); };
    return route && isBlue(frame.pixel(*route)) && frame.pixel(topmostDot(scene)) == qRgb(255, 255, 255);
}

Figures zoomBusy()
{
    BusyScene scene;
    QImage frame(PHONE_SCREEN, QImage::Format_RGB32);
    const auto backToTheBusyView = [&] {
        scene.http.clear();
        if (scene.map->zoom() != BusyScene::ZOOM) {
            scene.map->setZoomLevel(BusyScene::ZOOM);
            scene.paint(frame);
        }
    };
    // A step in and a step out weigh the same, and each starts from the busy view.
    double measured = 0;
    for (const int step : {1, -1}) {
        const auto zoomStep = [&] {
            scene.map->setZoomLevel(BusyScene::ZOOM + step);
            scene.paint(frame);
        };
        measured += timeOf(backToTheBusyView, zoomStep) / 2;
        if (scene.map->zoom() != BusyScene::ZOOM + step || !showsRouteAndPins(scene, frame)) {
            throw Error("The zoomed map does not show its route and pins");
        }
    }

    QImage canvas(PHONE_SCREEN, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    backToTheBusyView();
    const QPolygonF route = scene.linePixels();
    return {measured, timeOf([&] {
                QPainter painter(&canvas);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(BusyScene::linePen());
                painter.drawPolyline(route);
            })};
}

const Measure ZOOM_BUSY("zoom_busy", 1.5, zoomBusy);

} // namespace
} // namespace kestrin::bench
