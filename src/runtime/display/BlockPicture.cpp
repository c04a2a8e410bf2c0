/*
 * Cuts bands of rows into blocks, drops those that are wholly transparent and paints the rest back
 * where they lay. Painting skips blocks beyond the painter's reach, and a piece is made by the
 * same painting, shifted onto a new image.
 */
#include "runtime/display/BlockPicture.h"

#include <QPainter>

#include <algorithm>

namespace kestrin {
namespace {

bool allOf(const QImage& image, const QRect& rect, bool (*test)(QRgb))
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Pixels are read as 32-bit values, so the image must have a 32-bit format.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + rect.left();
        if (!std::all_of(row, row + rect.width(), test)) {
            return false;
        }
    }
    return true;
}

} // namespace

BlockPicture::BlockPicture(const QImage& image) : _size(image.size())
{
    if (!image.isNull()) {
        _blocks->push_back({{}, image});
    }
}

BlockPicture::BlockPicture(QSize size) : _size(size) {}

void BlockPicture::addBand(const QImage& band, int top)
{
    for (int left = 0; left < band.width(); left += BLOCK_SIDE) {
        // A band 150 pixels wide gives blocks 64, 64 and 22 wide.
        const QRect rect(left, 0, std::min(BLOCK_SIDE, band.width() - left), band.height());
        if (allOf(band, rect, [](QRgb pixel) { return qAlpha(pixel) == 0; })) {
            continue;
        }
        QImage image = band.copy(rect);
        if (allOf(band, rect, [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            // At full alpha a premultiplied colour equals the plain one, so the format can change
            // without touching a pixel.
            image.reinterpretAsFormat(QImage::Format_RGB32);
        }
        _blocks->push_back({{left, top}, std::move(image)});
    }
}

void BlockPicture::paint(QPainter& painter, QPointF corner) const
{
    const QRectF visible = reachOf(painter);
    for (const Block& block : *_blocks) {
        const QRectF area(corner + block.position, block.image.size());
        if (area.intersects(visible)) {
            painter.drawImage(area, block.image);
        }
    }
}

QImage BlockPicture::piece(const QRect& area) const
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // For an area that starts at (100, 50) the picture's corner goes to (-100, -50), which
        // brings pixel (100, 50) to the origin.
        paint(painter, -area.topLeft());
    }
    return image;
}

QRectF reachOf(const QPainter& painter)
{
    QRectF reach = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
    if (painter.hasClipping()) {
        reach &= painter.clipBoundingRect();
    }
    return reach;
}

} // namespace kestrin
