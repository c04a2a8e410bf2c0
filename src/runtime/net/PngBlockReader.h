#pragma once

#include "runtime/display/BlockPicture.h"

#include <QByteArray>

#include <memory>

namespace kestrin {

/// Reads a PNG picture a band of rows at a time into a block picture, so that the whole of a large picture
/// is never in memory at once. It reads the kinds of PNG that can be read in rows: not interlaced, at most
/// eight bits a channel.
class PngBlockReader {
public:
    explicit PngBlockReader(const QByteArray& bytes);
    ~PngBlockReader();
    PngBlockReader(const PngBlockReader&) = delete;
    PngBlockReader& operator=(const PngBlockReader&) = delete;

    /// Empty for bytes that are no PNG of a kind that this reader reads, or whose header is broken.
    QSize size() const { return _size; }
    /// Once only. A null picture when the bytes turn out to be broken.
    BlockPicture read();

private:
    struct Png;

    std::unique_ptr<Png> _png;
    QSize _size;
};

} // namespace kestrin
