/*
 * Checks that a picture larger than the caller allows is refused, whether it is loaded whole or in
 * blocks. The fixture answers both kinds of load with the same body and keeps the two sizes and
 * the two failures, so that a test can demand that they agree. The last test needs no loader: it
 * checks how a drawn size becomes the largest size allowed.
 */
#include "runtime/net/ImageLoader.h"

#include "support/RuntimeTest.h"

#include <QBuffer>

namespace kestrin {
namespace {

// The sides differ, so that a mix-up of width and height would show.
constexpr QSize LIMIT(40, 30);
/// A null picture measures 0 × 0.
constexpr std::pair<QSize, QSize> NO_PICTURES({0, 0}, {0, 0});

QByteArray encoded(const QImage& image, const char* format)
{
    // The buffer needs no call to open it, as Qt's image writer opens a closed device itself.
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

class PictureLimit : public RuntimeTest {
protected:
    /// The sizes of what a whole load and a load in blocks make of the body, and their failures.
    std::pair<QSize, QSize> loadBoth(const QByteArray& body, QSize largest = LIMIT)
    {
        // Both sizes start at -1 by -1, so a callback that never ran cannot pass for a null
        // picture.
        std::pair<QSize, QSize> sizes;
        loader.load("http://host/a", largest, [&](const QImage& image) { sizes.first = image.size(); });
        http.last().respond(body);
        // One loader serves both loads, so its failure is read before the second begins.
        failures.first = loader.failure();
        loader.loadInBlocks("http://host/b", largest,
                            [&](const BlockPicture& picture) { sizes.second = picture.size(); });
        http.last().respond(body);
        failures.second = loader.failure();
        return sizes;
    }

    ImageLoader loader{this};
    std::pair<QString, QString> failures;
};

TEST_F(PictureLimit, TakesAPictureAtTheLimitAndRefusesOneAPixelOverOnEitherSide)
{
    const QImage opaque = solidImage(LIMIT, Qt::red);
    // The second picture has 16 bits a channel, and so 64 a pixel; together with the jpeg it takes
    // the limit beyond plain 8-bit png.
    const std::pair<const char*, QImage> kinds[] = {
        {"png", opaque},
        {"png", solidImage(LIMIT, QColor(0, 0, 255, 100)).convertToFormat(QImage::Format_RGBA64)},
        {"jpeg", opaque},
    };
    for (const auto& [format, picture] : kinds) {
        SCOPED_TRACE(std::string(format) + " of " + std::to_string(picture.depth()) + " bits");
        EXPECT_EQ(loadBoth(encoded(picture, format)), std::pair(LIMIT, LIMIT));
        // These are 41 by 30 and 40 by 31.
        for (const QSize over : {LIMIT + QSize(1, 0), LIMIT + QSize(0, 1)}) {
            EXPECT_EQ(loadBoth(encoded(picture.scaled(over), format)), NO_PICTURES);
            EXPECT_EQ(failures.first, failures.second);
            EXPECT_THAT(failures.first.toStdString(), testing::HasSubstr("larger than the 40 x 30 allowed"));
        }
    }
}

TEST_F(PictureLimit, RefusesAPictureByItsHeaderBeforeItsPixels)
{
    // The header of a picture of 5,000 × 5,000 pixels, up to a few bytes into its pixels
    QImage huge(5'000, 5'000, QImage::Format_Mono);
    huge.fill(0);
    const QByteArray whole = encodePng(huge);
    // Counted from the start of the chunk's name, ten bytes are its four letters and six bytes of
    // data.
    const QByteArray header = whole.left(whole.indexOf("IDAT") + 10);

    // The size is allowed here, so the load goes on to the pixels and fails because they are cut
    // off.
    EXPECT_EQ(loadBoth(header, {5'000, 5'000}), NO_PICTURES);
    EXPECT_EQ(failures, std::pair(QString("The answer is no picture"), QString("The answer is no picture")));

    // The same bytes with a limit one pixel narrower fail for their size instead, which shows that
    // the size is judged first.
    EXPECT_EQ(loadBoth(header, {4'999, 5'000}), NO_PICTURES);
    const QString refusal = "The picture of 5000 x 5000 pixels is larger than the 4999 x 5000 allowed";
    EXPECT_EQ(failures, std::pair(refusal, refusal));
}

TEST_F(PictureLimit, RefusesABombThatItWouldOtherwiseTake)
{
    const QByteArray bomb = pictureBomb();
    // Fewer than 4,000 bytes stand for 16,384 × 1,525 pixels, about 25 million.
    EXPECT_LT(bomb.size(), 4'000);
    EXPECT_EQ(loadBoth(bomb, ImageLoader::largestFor({256, 256})), NO_PICTURES);
    const QString refusal = "The picture of 16384 x 1525 pixels is larger than the 1024 x 1024 allowed";
    EXPECT_EQ(failures, std::pair(refusal, refusal));
}

TEST(PictureLimits, AllowAFewTimesTheDrawnSizeOnEachSide)
{
    EXPECT_EQ(ImageLoader::largestFor({256, 256}), QSize(1'024, 1'024));
    // Each side is taken four times: 65 gives 260 and 10.5 gives 42. A negative side or one that
    // is not a number gives 0, and a huge one stops at 16,384.
    EXPECT_EQ(ImageLoader::largestFor({65, 10.5}), QSize(260, 42));
    EXPECT_EQ(ImageLoader::largestFor({-3, std::nan("")}), QSize(0, 0));
    EXPECT_EQ(ImageLoader::largestFor({1e9, 1}), QSize(16'384, 4));
}

} // namespace
} // namespace kestrin
