#pragma once

#include <QImage>

#include <memory>
#include <vector>

namespace kestrin {

/// A picture kept as square blocks, without those that are wholly transparent. A large picture of a few thin
/// lines, such as a map of traffic, then takes a fraction of the memory of its pixels. Copies share the
/// blocks.
class BlockPicture {
public:
    static constexpr int BLOCK_SIDE = 64;

    struct Block {
        /// The top-left corner in the picture's pixels
        QPoint position;
        /// Premultiplied, or without alpha where the block is opaque
        QImage image;
    };

    /// A null picture.
    BlockPicture() = default;
    /// The whole picture as one block.
    explicit BlockPicture(const QImage& image);
    /// A picture of that size that is transparent until its bands are added.
    explicit BlockPicture(QSize size);

    /// Keeps the blocks, before the picture is copied, of a band of premultiplied rows, as high as a block or
    /// less at the bottom, whose first row is the row `top` of the picture.
    void addBand(const QImage& band, int top);

    bool isNull() const { return _size.isEmpty(); }
    QSize size() const { return _size; }
    int width() const { return _size.width(); }
    int height() const { return _size.height(); }
    const std::vector<Block>& blocks() const { return *_blocks; }
    /// Whether the two are copies of one picture.
    bool isSharedWith(const BlockPicture& other) const { return _blocks == other._blocks; }

    /// Paints the picture with its top-left corner at the point, each block as the painter paints a picture.
    void paint(QPainter& painter, QPointF corner = {}) const;
    /// An area of the picture in one image, transparent where it reaches beyond the picture.
    QImage piece(const QRect& area) const;

private:
    QSize _size{0, 0};
    std::shared_ptr<std::vector<Block>> _blocks = std::make_shared<std::vector<Block>>();
};

/// What a painter can still paint on, in its own coordinates.
QRectF reachOf(const QPainter& painter);

} // namespace kestrin
