#include "runtime/display/BlockBitmap.h"

#include "runtime/Numbers.h"
#include "runtime/display/Geometry.h"

#include <QPainter>

#include <utility>

namespace kestrin {
namespace {

constexpr double SMOOTHING_REACH = 2;

} // namespace

void BlockBitmap::setPicture(BlockPicture picture)
{
    if (!picture.isSharedWith(_picture)) {
        _picture = std::move(picture);
        invalidate();
    }
}

void BlockBitmap::setSmoothing(bool smoothing)
{
    if (std::exchange(_smoothing, smoothing) != smoothing) {
        invalidate();
    }
}

void BlockBitmap::paintContent(QPainter& painter) const
{
    // Soft edges would show as seams between the blocks.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    if (const BlockPicture::Block* block = wholeBlock()) {
        painter.drawImage(contentBounds(), block->image);
        return;
    }
    const QTransform transform = painter.worldTransform();
    if (transform.type() <= QTransform::TxTranslate) {
        // On whole pixels, where a blitted picture would lie, and as sharp
        painter.setWorldTransform(
            QTransform::fromTranslate(roundHalfUp(transform.dx()), roundHalfUp(transform.dy())));
        _picture.paint(painter);
        return;
    }
    // Each block stretched on its own would be smoothed up to its own edges only. So the part within reach,
    // and a pixel or two around it for the smoothing, becomes one picture and is stretched as the whole was.
    const QRect area = (grown(reachOf(painter), SMOOTHING_REACH) & contentBounds()).toAlignedRect();
    if (!area.isEmpty()) {
        painter.drawImage(QRectF(area), _picture.piece(area));
    }
}

bool BlockBitmap::isContentOpaque() const
{
    const BlockPicture::Block* block = wholeBlock();
    return block && !block->image.hasAlphaChannel();
}

const QImage* BlockBitmap::contentImage() const
{
    const BlockPicture::Block* block = wholeBlock();
    return block ? &block->image : nullptr;
}

const BlockPicture::Block* BlockBitmap::wholeBlock() const
{
    const auto& blocks = _picture.blocks();
    return blocks.size() == 1 && blocks[0].image.size() == _picture.size() ? blocks.data() : nullptr;
}

} // namespace kestrin
