#include "MapTiles.h"
#include "Measure.h"
#include "OffscreenMap.h"
#include "runtime/Error.h"

#include <QPainter>

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr double DRAG_TICK = 33;
constexpr QPoint GRIP(320, 480);
/// The finger goes to and fro by this much, which keeps the map over the tiles that it has loaded.
constexpr QPoint STEP(7, 5);

void drawBare(QImage& frame, const std::vector<QImage>& tiles, QPoint corner)
{
    QPainter painter(&frame);
    drawTiles(painter, tiles, corner, PHONE_SCREEN);
}

Figures panTiles()
{
    // Longitude and latitude 0 are a corner of four tiles, here in the middle of the view.
    OffscreenMap view(PHONE_SCREEN, {}, 12, LatLng(0, 0));
    FakePlatform& fakes = view;
    StageDriver& driver = view.driver;
    const auto& map = view.map;
    const QByteArray file = tileFile();
    answerTiles(fakes.http, file);

    QImage frame(PHONE_SCREEN, QImage::Format_RGB32);
    QPoint offset;
    const auto dragStep = [&] {
        offset = STEP - offset;
        driver.move(GRIP + offset);
        fakes.clock.advance(DRAG_TICK);
        QPainter painter(&frame);
        driver.stage().paintFrame(painter);
    };
    driver.press(GRIP);
    const double measured = timeOf(dragStep);
    if (offset.isNull()) {
        dragStep();
    }
    const QImage dragged = frame.copy();

    std::vector<QImage> tiles(size_t(map->mapRows()) * map->mapCols());
    std::ranges::generate(tiles, [&] { return QImage::fromData(file); });
    const QPoint corner = GRIP - QPoint(2 * TILE_SIDE, 2 * TILE_SIDE);
    drawBare(frame, tiles, corner + STEP);
    if (frame != dragged) {
        throw Error("The dragged map does not show its tiles where the finger has put them");
    }
    return {measured, timeOf([&] {
                offset = STEP - offset;
                drawBare(frame, tiles, corner + offset);
            })};
}

const Measure PAN_TILES("pan_tiles", 2, panTiles);

} // namespace
} // namespace kestrin::bench
