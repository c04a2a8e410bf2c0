/*
 * Compares the block reader for png pictures with Qt's own reader. A picture drawn here is
 * encoded, read as blocks of at most 64 by 64 pixels, painted back into one image and compared
 * with what Qt decodes from the same bytes. Other tests check the place and opacity of the blocks,
 * and how the reader turns down a format it does not read or fails on cut data.
 */
#include "runtime/net/PngBlockReader.h"

#include "support/FakeHttp.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

/// Three blocks by three, 150 × 140 pixels: a translucent stroke across the first row of blocks, an opaque
/// square filling the middle block, and nothing in the rest of the second and third rows.
QImage drawnPicture()
{
    // The sides are 64 + 64 + 22 and 64 + 64 + 12, so the last column and the last row hold
    // partial blocks.
    QImage picture(150, 140, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 160, 64, 200), 5));
    painter.drawLine(QPointF(2, 10), QPointF(147, 50));
    painter.fillRect(64, 64, 64, 64, QColor(208, 0, 0));
    return picture;
}

/// What Qt's own reader makes of the bytes, ready to paint.
QImage readWhole(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Starts from a transparent image in the format that readWhole returns, so that a block left out
// compares equal to transparent pixels.
QImage painted(const BlockPicture& picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.paint(painter);
    return image;
}

TEST(PngBlockReader, ReadsEachKindOfPictureAsQtDoesAndLeavesOutTheEmptyBlocks)
{
    const QImage picture = drawnPicture();
    // The stroke touches three blocks and the square fills one, which makes 4. RGB32 and
    // Grayscale8 have no transparency, so all 9 blocks count; the indexed picture keeps it in its
    // colour table.
    const std::pair<QImage, size_t> cases[] = {
        {picture, 4},
        {picture.convertToFormat(QImage::Format_RGB32), 9},
        {picture.convertToFormat(QImage::Format_Indexed8), 4},
        {picture.convertToFormat(QImage::Format_Grayscale8), 9},
        {picture.copy(0, 10, 64, 1), 1},
    };
    for (const auto& [image, blocks] : cases) {
        SCOPED_TRACE(image.format());
        const QByteArray bytes = encodePng(image);
        PngBlockReader reader(bytes);
        ASSERT_EQ(reader.size(), image.size());
        const BlockPicture read = reader.read();
        EXPECT_EQ(read.blocks().size(), blocks);
        EXPECT_EQ(painted(read), readWhole(bytes));
    }
}

TEST(PngBlockReader, MarksOpaqueBlocksAndFindsEachBlockItsPlace)
{
    const QByteArray bytes = encodePng(drawnPicture());
    const BlockPicture read = PngBlockReader(bytes).read();
    std::vector<std::pair<QPoint, bool>> found;
    for (const auto& block : read.blocks()) {
        found.emplace_back(block.position, block.image.hasAlphaChannel());
    }
    // Blocks come row by row from the top left. The solid square has no alpha channel, while the
    // blocks under the stroke need one.
    const std::vector<std::pair<QPoint, bool>> expected = {
        {{0, 0}, true}, {{64, 0}, true}, {{128, 0}, true}, {{64, 64}, false}};
    EXPECT_EQ(found, expected);
}

TEST(PngBlockReader, LeavesOtherPicturesToTheWholeReaderAndFailsOnBrokenRows)
{
    const QByteArray sixteenBits = encodePng(drawnPicture().convertToFormat(QImage::Format_RGBA64));
    // An empty size is how the reader declines a picture; the last sample is only six of the
    // signature's eight bytes.
    for (const QByteArray& bytes : {sixteenBits, QByteArray("GIF89a"), QByteArray("\x89PNG\r\n")}) {
        EXPECT_TRUE(PngBlockReader(bytes).size().isEmpty());
    }

    const QByteArray bytes = encodePng(drawnPicture());
    // The header survives in the first half, so the size is known, but reading yields a null
    // picture and not a partly filled one.
    PngBlockReader cut(bytes.left(bytes.size() / 2));
    EXPECT_EQ(cut.size(), QSize(150, 140));
    EXPECT_TRUE(cut.read().isNull());
}

} // namespace
} // namespace kestrin
