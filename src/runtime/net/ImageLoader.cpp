#include "runtime/net/ImageLoader.h"

#include "runtime/net/PngBlockReader.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace kestrin {
namespace {

constexpr int MAX_SIDE = 16'384;
constexpr qint64 MAX_PIXELS = 25'000'000;

bool isSensible(QSize size)
{
    return !size.isEmpty() && std::max(size.width(), size.height()) <= MAX_SIDE &&
           qint64(size.width()) * size.height() <= MAX_PIXELS;
}

/// The format that paints fastest. Many pictures have an alpha channel that they do not use.
QImage readyToPaint(QImage image)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    const qsizetype count = qsizetype(image.width()) * image.height();
    if (std::all_of(pixels, pixels + count, [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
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

QImage decode(const QByteArray& bytes)
{
    const char* format = formatOf(bytes);
    if (!format) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return isSensible(reader.size()) ? readyToPaint(reader.read()) : QImage();
}

BlockPicture decodeInBlocks(const QByteArray& bytes)
{
    PngBlockReader reader(bytes);
    if (reader.size().isEmpty()) {
        return BlockPicture(decode(bytes));
    }
    return isSensible(reader.size()) ? reader.read() : BlockPicture();
}

} // namespace

void ImageLoader::load(const QString& url, std::function<void(const QImage&)> completion)
{
    fetch(url, decode, std::move(completion));
}

void ImageLoader::loadInBlocks(const QString& url, std::function<void(const BlockPicture&)> completion)
{
    fetch(url, decodeInBlocks, std::move(completion));
}

template <class Picture>
void ImageLoader::fetch(const QString& url, Picture (*decode)(const QByteArray&),
                        std::function<void(const Picture&)> completion)
{
    cancel();
    _http.get(url, [this, decode, completion = std::move(completion)](const HttpResult& result) {
        const Picture picture = decode(result.body);
        if (picture.isNull()) {
            _failure = result.failure ? result.failure->message : "The answer is no picture";
        }
        completion(picture);
    });
}

} // namespace kestrin
