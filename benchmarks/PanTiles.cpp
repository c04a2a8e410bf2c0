#include "Measure.h"
#include "maplib/Config.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/Error.h"
#include "support/FakePlatform.h"
#include "support/StageDriver.h"

#include <QBuffer>
#include <QPainter>

namespace kestrin::bench {
namespace {

using namespace maplib;

constexpr QSize VIEW(640, 960);
constexpr int TILE_SIDE = 256;
constexpr double DRAG_TICK = 33;
constexpr QPoint GRIP(320, 480);
/// The finger goes to and fro by this much, which keeps the map over the tiles that it has loaded.
constexpr QPoint STEP(7, 5);

QByteArray tileFile()
{
    QImage tile(TILE_SIDE, TILE_SIDE, QImage::Format_RGB32);
    QLinearGradient shading(0, 0, TILE_SIDE, TILE_SIDE);
    shading.setStops({{0, Qt::darkGreen}, {1, Qt::yellow}});
    QPainter(&tile).fillRect(tile.rect(), shading);
    QBuffer file;
    tile.save(&file, "JPEG");
    return file.data();
}

void answerTiles(FakeHttp& http, const QByteArray& file)
{
    for (auto tiles = http.pending("/tiles/"); !tiles.empty(); tiles = http.pending("/tiles/")) {
        tiles.front()->respond(file);
    }
}

/// Draws tiles of their own pixels side by side, as the map has to, with the first one's corner at `corner`.
void drawBare(QImage& frame, const std::vector<QImage>& tiles, QPoint corner)
{
    QPainter painter(&frame);
    auto tile = tiles.begin();
    for (int x = corner.x(); x < VIEW.width(); x += TILE_SIDE) {
        for (int y = corner.y(); y < VIEW.height(); y += TILE_SIDE) {
            painter.drawImage(x, y, *tile++);
        }
    }
}

Figures panTiles()
{
    FakePlatform fakes;
    Config::reset();
    StageDriver driver(VIEW);
    // Longitude and latitude 0 are a corner of four tiles, here in the middle of the view.
    const auto map = driver.root().addNew<TileMap>("key", 12, LatLng(0, 0));
    map->setSize({VIEW.width(), VIEW.height()});
    const QByteArray file = tileFile();
    answerTiles(fakes.http, file);

    QImage frame(VIEW, QImage::Format_RGB32);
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
