/*
 * Fetches a picture and decodes it either whole or in blocks. The size from the header is checked
 * against the limits before the pixels are decoded, so an oversized picture never takes up its
 * full memory. Both kinds share one path through `fetch`, where a picture that cannot be had
 * reaches the completion as a null one, with the reason in `_failure`.
 */
#include "runtime/net/ImageLoader.h"

#include "runtime/Numbers.h"
#include "runtime/net/PngBlockReader.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

/// Whatever a load allows, no picture is larger than these.
constexpr int MAX_SIDE = 16'384;
// Limits the area on top of the sides: 5,000 x 5,000 just passes, while 16,000 x 2,000 has allowed
// sides but too many pixels.
constexpr qint64 MAX_PIXELS = 25'000'000;

QString sizeText(QSize size)
{
    return QString::number(size.width()) + " x " + QString::number(size.height());
}

/// Whether a picture of the size that its header gives may be decoded. A refused one's reason goes to
/// `refusal`; a picture without a size is simply none.
bool isWithin(QSize size, QSize largest, QString& refusal)
{
    // Leaves `refusal` empty, so that `fetch` reports that there is no picture instead of a size.
    if (size.isEmpty()) {
        return false;
    }
    const QSize allowed = largest.boundedTo({MAX_SIDE, MAX_SIDE});
    if (size.width() > allowed.width() || size.height() > allowed.height() ||
        qint64(size.width()) * size.height() > MAX_PIXELS) {
        refusal = "The picture of " + sizeText(size) + " pixels is larger than the " + sizeText(allowed) +
                  " allowed";
        return false;
    }
    return true;
}

/// The format that paints fastest. Many pictures have an alpha channel that they do not use.
QImage readyToPaint(QImage image)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    // Rows of 32-bit pixels need no padding, so the whole image can be read as one run.
    const qsizetype count = qsizetype(image.width()) * image.height();
    if (std::all_of(pixels, pixels + count, [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
        // Where every alpha is 255, premultiplied and plain colours are equal, so the pixels can
        // stay as they are under the new format.
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return image;
}

/// Qt reads further formats, but SVG, for one, can refer to local files.
const char* formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG")) {
        return "png";
    }
    if (bytes.startsWith("\xFF\xD8")) {
        return "jpeg";
    }
    return bytes.startsWith("GIF8") ? "gif" : nullptr;
}

QImage decode(const QByteArray& bytes, QSize largest, QString& refusal)
{
    const char* format = formatOf(bytes);
    if (!format) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    // Keeps the reader to the format found above; otherwise it could try others.
    reader.setAutoDetectImageFormat(false);
    return isWithin(reader.size(), largest, refusal) ? readyToPaint(reader.read()) : QImage();
}

BlockPicture decodeInBlocks(const QByteArray& bytes, QSize largest, QString& refusal)
{
    PngBlockReader reader(bytes);
    if (reader.size().isEmpty()) {
        // Bytes for which the block reader finds no size are decoded whole and wrapped, under the
        // same limits.
        return BlockPicture(decode(bytes, largest, refusal));
    }
    return isWithin(reader.size(), largest, refusal) ? reader.read() : BlockPicture();
}

} // namespace

QSize ImageLoader::largestFor(QSizeF drawnSize)
{
    const auto side = [](double drawn) {
        // A drawn side of 0 gives 0, and `isWithin` then refuses any picture.
        return std::clamp(toInt(std::ceil(FEW_TIMES * drawn)), 0, MAX_SIDE);
    };
    return {side(drawnSize.width()), side(drawnSize.height())};
}

void ImageLoader::load(const QString& url, QSize largest, std::function<void(const QImage&)> completion)
{
    fetch<QImage>(url, largest, decode, std::move(completion));
}

void ImageLoader::loadInBlocks(const QString& url, QSize largest,
                               std::function<void(const BlockPicture&)> completion)
{
    fetch<BlockPicture>(url, largest, decodeInBlocks, std::move(completion));
}

template <class Picture>
void ImageLoader::fetch(const QString& url, QSize largest, Decoder<Picture> decode,
                        std::function<void(const Picture&)> completion)
{
    cancel();
    _http.get(url, [this, largest, decode, completion = std::move(completion)](const HttpResult& result) {
        QString refusal;
        const Picture picture = decode(result.body, largest, refusal);
        if (picture.isNull()) {
            // The failure of the request comes first, since its body would otherwise be reported
            // as no picture.
            _failure = result.failure      ? result.failure->message
                       : refusal.isEmpty() ? QString("The answer is no picture")
                                           : refusal;
        }
        // Comes last, so that the completion finds `_failure` set and nothing here touches the
        // loader after it, should it destroy the loader.
        completion(picture);
    });
}

} // namespace kestrin
