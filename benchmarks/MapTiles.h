#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <vector>

class QPainter;

namespace kestrin {
class FakeHttp;
}

namespace kestrin::bench {

constexpr int TILE_SIDE = 256;

/// A tile file with a shading, which a bare painter and the map view decode alike.
QByteArray tileFile();
/// Answers tile requests with that file until none is left.
void answerTiles(FakeHttp& http, const QByteArray& file);
/// Draws tiles of their own pixels side by side over a view, as the map has to, with the first one's corner
/// at `corner`.
void drawTiles(QPainter& painter, const std::vector<QImage>& tiles, QPoint corner, QSize view);

} // namespace kestrin::bench
