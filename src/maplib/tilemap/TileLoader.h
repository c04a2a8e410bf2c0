#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/net/ImageLoader.h"

namespace kestrin::maplib {

class TileId;

/// Fetches and shows a tile's picture, one request at a time.
class TileLoader : public Bitmap {
public:
    /// Drops the picture and any request under way. The completion is told whether a picture of at most the
    /// largest size arrived.
    void load(const QString& url, QSize largest, std::function<void(bool)> completion);
    void unload();
    bool isLoading() const { return _loader.isLoading(); }

    /// The address of the picture that is shown or on its way; empty when there is neither.
    const QString& url() const { return _url; }

    /// The assignment that the picture is meant for.
    std::shared_ptr<TileId> tileId;

private:
    ImageLoader _loader{this};
    QString _url;
};

} // namespace kestrin::maplib
