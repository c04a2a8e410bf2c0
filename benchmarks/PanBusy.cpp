#include "BusyScene.h"
#include "Measure.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/overlays/LineOverlay.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Error.h"
#include "runtime/display/Bitmap.h"

#include <QPainter>

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr double DRAG_TICK = 33;
constexpr QPoint GRIP(320, 480);
/// The finger goes to and fro by this much, which keeps the map over the tiles that it has loaded.
constexpr QPoint STEP(7, 5);
/// How much of the route beyond the view is ready, enough for the step.
constexpr double LINE_MARGIN = 16;
/// The map view renders an object with this much room around it. A gradient comes out the same to the last
/// bit only when it is rendered from the same corner.
constexpr double EDGE_MARGIN = 1;

/// A picture with the place in the view where it goes before the map is dragged.
struct Ready {
    QImage picture;
    QPoint place;
};

/// The pixels of an object that the map view has painted, taken from that object alone.
Ready readyPixelsOf(const DisplayObject& object, const QRectF& area)
{
    const QRectF whole = area.toAlignedRect();
    return {capture(object, whole), object.localToGlobal(whole.topLeft()).toPoint()};
}

/// What a painter needs to paint the busy view: the tiles, the route and every pin, bottom first.
struct ReadyView {
    std::vector<QImage> tiles;
    QPoint tileCorner;
    std::vector<Ready> pictures;
};

ReadyView readyView(const BusyScene& scene)
{
    ReadyView ready;
    ready.tiles.resize(size_t(scene.map->mapRows()) * scene.map->mapCols());
    std::ranges::generate(ready.tiles, [&] { return QImage::fromData(scene.tile); });
    // Longitude and latitude 0 are a corner of four tiles, here in the middle of the view.
    ready.tileCorner = GRIP - QPoint(2 * TILE_SIDE, 2 * TILE_SIDE);

    const QRectF view({}, QSizeF(PHONE_SCREEN));
    const QRectF lineArea = view.adjusted(-LINE_MARGIN, -LINE_MARGIN, LINE_MARGIN, LINE_MARGIN);
    ready.pictures.push_back(
        readyPixelsOf(*scene.line, QRectF(scene.line->globalToLocal(lineArea.topLeft()), lineArea.size())));
    for (const auto& pin : scene.pins) {
        const QRectF bounds = pin->icon()->paintBounds();
        ready.pictures.push_back(readyPixelsOf(
            *pin->icon(), bounds.adjusted(-EDGE_MARGIN, -EDGE_MARGIN, EDGE_MARGIN, EDGE_MARGIN)));
    }
    return ready;
}

void drawBare(QImage& frame, const ReadyView& ready, QPoint offset)
{
    QPainter painter(&frame);
    drawTiles(painter, ready.tiles, ready.tileCorner + offset, PHONE_SCREEN);
    for (const Ready& picture : ready.pictures) {
        painter.drawImage(picture.place + offset, picture.picture);
    }
}

Figures panBusy()
{
    BusyScene scene;
    const ReadyView ready = readyView(scene);
    QImage frame(PHONE_SCREEN, QImage::Format_RGB32);
    QPoint offset;
    const auto dragStep = [&] {
        offset = STEP - offset;
        scene.driver.move(GRIP + offset);
        scene.clock.advance(DRAG_TICK);
        scene.paint(frame);
    };
    scene.driver.press(GRIP);
    const double measured = timeOf(dragStep);
    if (offset.isNull()) {
        dragStep();
    }
    const QImage dragged = frame.copy();

    drawBare(frame, ready, STEP);
    if (frame != dragged) {
        throw Error("The dragged map does not show its tiles, route and pins where the finger has put them");
    }
    return {measured, timeOf([&] {
                offset = STEP - offset;
                drawBare(frame, ready, offset);
            })};
}

const Measure PAN_BUSY("pan_busy", 2, panBusy);

} // namespace
} // namespace kestrin::bench
