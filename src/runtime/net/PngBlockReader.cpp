/*
 * Decodes a PNG picture with libpng, one band of rows at a time, into a block picture. The
 * constructor reads only the header and sets the size if the picture is of a kind that can be read
 * in rows. `read` then asks libpng for 32-bit pixels and reuses one band image for all the rows.
 * Both share the libpng state in `Png`, whose position in the bytes only moves forward.
 */
#include "runtime/net/PngBlockReader.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace kestrin {

namespace {

struct Source {
    QByteArray bytes;
    qsizetype at = 0;
};

void readFrom(png_structp reader, png_bytep out, size_t count)
{
    auto& source = *static_cast<Source*>(png_get_io_ptr(reader));
    // Compared with what is left, so that a truncated picture ends in an error and not in a read
    // past the bytes.
    if (source.bytes.size() - source.at < qsizetype(count)) {
        png_error(reader, "cut short");
    }
    std::memcpy(out, source.bytes.constData() + source.at, count);
    source.at += qsizetype(count);
}

[[noreturn]] void fail(png_structp reader, png_const_charp)
{
    // libpng requires that its error function never returns. The jump lands in whichever function
    // below called `setjmp` last, so each of them sets its own target before it calls libpng.
    png_longjmp(reader, 1);
}

void ignore(png_structp, png_const_charp) {}

// libpng tells of a broken picture by a long jump back to these functions, which therefore hold no object
// that has a destructor.

bool readHeader(png_structp reader, png_infop info)
{
    if (setjmp(png_jmpbuf(reader))) {
        return false;
    }
    png_read_info(reader, info);
    return true;
}

/// Asks for rows of premultiplied QRgb, but for the premultiplying.
bool setUpRows(png_structp reader, png_infop info)
{
    if (setjmp(png_jmpbuf(reader))) {
        return false;
    }
    // Palettes, grays of fewer than eight bits and transparent colours become full channels here.
    // With the alpha added below, each pixel takes four bytes, as the rows of the band expect.
    png_set_expand(reader);
    png_set_gray_to_rgb(reader);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // A QRgb is 0xAARRGGBB, which lies in little-endian memory as blue, green, red, alpha.
        png_set_bgr(reader);
        png_set_add_alpha(reader, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(reader);
        png_set_add_alpha(reader, 0xFF, PNG_FILLER_BEFORE);
    }
    png_read_update_info(reader, info);
    return true;
}

bool readRows(png_structp reader, png_bytepp rows, png_uint_32 count)
{
    if (setjmp(png_jmpbuf(reader))) {
        return false;
    }
    png_read_rows(reader, rows, nullptr, count);
    return true;
}

} // namespace

struct PngBlockReader::Png {
    // libpng keeps a pointer to this, so it must stay in place until the reader is destroyed.
    Source source;
    png_structp reader = nullptr;
    png_infop info = nullptr;
};

PngBlockReader::PngBlockReader(const QByteArray& bytes) : _png(std::make_unique<Png>(Png{{bytes}}))
{
    if (!bytes.startsWith("\x89PNG")) {
        return;
    }
    _png->reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    _png->info = _png->reader ? png_create_info_struct(_png->reader) : nullptr;
    if (!_png->info) {
        return;
    }
    png_set_read_fn(_png->reader, &_png->source, readFrom);
    if (!readHeader(_png->reader, _png->info)) {
        return;
    }
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(_png->reader, _png->info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    // A picture refused here leaves `_size` at its default, which counts as empty, and `read` then
    // never touches the reader.
    if (depth <= 8 && interlace == PNG_INTERLACE_NONE && width <= INT_MAX && height <= INT_MAX) {
        _size = QSize(int(width), int(height));
    }
}

PngBlockReader::~PngBlockReader()
{
    // Either pointer may be null here, as the constructor can stop before it has made them.
    png_destroy_read_struct(_png->reader ? &_png->reader : nullptr, _png->info ? &_png->info : nullptr,
                            nullptr);
}

BlockPicture PngBlockReader::read()
{
    if (_size.isEmpty() || !setUpRows(_png->reader, _png->info)) {
        return {};
    }
    BlockPicture picture(_size);
    QImage band(_size.width(), BlockPicture::BLOCK_SIDE, QImage::Format_ARGB32_Premultiplied);
    if (band.isNull()) {
        return {};
    }
    std::vector<png_bytep> rows(BlockPicture::BLOCK_SIDE);
    for (int top = 0; top < _size.height(); top += BlockPicture::BLOCK_SIDE) {
        // With blocks of 256 rows, a height of 600 would give bands of 256, 256 and 88 rows.
        const int count = std::min(BlockPicture::BLOCK_SIDE, _size.height() - top);
        for (int row = 0; row < count; ++row) {
            // Taken anew for each band, since `scanLine` gives the image its own pixels if another
            // image still shares them.
            rows[row] = band.scanLine(row);
        }
        if (!readRows(_png->reader, rows.data(), png_uint_32(count))) {
            return {};
        }
        for (int row = 0; row < count; ++row) {
            auto* pixels = reinterpret_cast<QRgb*>(rows[row]);
            // libpng gives colours not multiplied by alpha, but the band's format wants them so:
            // red 255 at alpha 128 becomes 128.
            std::transform(pixels, pixels + _size.width(), pixels,
                           [](QRgb pixel) { return qPremultiply(pixel); });
        }
        // The last band is cut to its rows, or it would carry old rows of the band before.
        picture.addBand(count == band.height() ? band : band.copy(0, 0, _size.width(), count), top);
    }
    return picture;
}

} // namespace kestrin
