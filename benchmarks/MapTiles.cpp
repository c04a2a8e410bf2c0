/*
 * Makes a shaded JPEG tile, answers the map's tile requests with it, and paints tiles directly
 * through a painter.
 */
#include "MapTiles.h"

#include "support/FakeHttp.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace kestrin::bench {

QByteArray tileFile()
{
    QImage tile(TILE_SIDE, TILE_SIDE, QImage::Format_RGB32);
    QLinearGradient shading(0, 0, TILE_SIDE, TILE_SIDE);
    shading.setStops({{0, Qt::darkGreen}, {1, Qt::yellow}});
    // The painter is a temporary that ends with this statement, so the drawing is complete before
    // the image is saved.
    QPainter(&tile).fillRect(tile.rect(), shading);
    QBuffer file;
    tile.save(&file, "JPEG");
    return file.data();
}

void answerTiles(FakeHttp& http, const QByteArray& file)
{
    // Asks for the waiting requests afresh after each answer, so requests that an answer brings
    // about are served too.
    for (auto tiles = http.pending("/tiles/"); !tiles.empty(); tiles = http.pending("/tiles/")) {
        tiles.front()->respond(file);
    }
}

// Takes the tiles column by column, each from top to bottom, so they must come in that order and
// be enough to reach the view's right and bottom edges.
void drawTiles(QPainter& painter, const std::vector<QImage>& tiles, QPoint corner, QSize view)
{
    auto tile = tiles.begin();
    for (int x = corner.x(); x < view.width(); x += TILE_SIDE) {
        for (int y = corner.y(); y < view.height(); y += TILE_SIDE) {
            painter.drawImage(x, y, *tile++);
        }
    }
}

} // namespace kestrin::bench
