/*
 * Each load first drops the previous picture and request through unload(); the address stays while
 * a picture is coming or shown, and is cleared when none arrives.
 */
#include "maplib/tilemap/TileLoader.h"

namespace kestrin::maplib {

void TileLoader::load(const QString& url, QSize largest, std::function<void(bool)> completion)
{
    unload();
    _url = url;
    _loader.load(url, largest, [this, completion = std::move(completion)](const QImage& picture) {
        if (picture.isNull()) {
            _url.clear();
        }
        setImage(picture);
        completion(!picture.isNull());
    });
}

void TileLoader::unload()
{
    _loader.cancel();
    _url.clear();
    setImage({});
}

} // namespace kestrin::maplib
