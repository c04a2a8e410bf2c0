/*
 * Fills a shape collection from a document fetched over HTTP. Construction and `update` both start
 * a download, whose text goes through `deserialize` and a check of the shapes. The outcome is
 * announced by a loaded or a failed event, and a single unsuitable shape keeps out the whole
 * document.
 */
#include "maplib/tilemap/RemoteCollection.h"

#include "maplib/tilemap/overlays/ShapeOverlay.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Log.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

/// Whether a collection can put the shape on a map. Null shapes are passed over.
bool isMappable(const std::shared_ptr<IShape>& shape)
{
    return !shape || std::dynamic_pointer_cast<Poi>(shape) || std::dynamic_pointer_cast<ShapeOverlay>(shape);
}

} // namespace

RemoteCollection::RemoteCollection(QString url, DeserializerClass deserializerClass,
                                   const std::optional<QString>& name)
    : ShapeCollection(name), _url(std::move(url)), _deserializerClass(std::move(deserializerClass))
{
    download();
}

std::shared_ptr<RemoteCollection> RemoteCollection::create(QString url, DeserializerClass deserializerClass,
                                                           const std::optional<QString>& name, TileMap* map)
{
    auto collection = std::make_shared<RemoteCollection>(std::move(url), std::move(deserializerClass), name);
    collection->setMap(map);
    return collection;
}

void RemoteCollection::update()
{
    // Holds a reference until the function ends, in case something called below drops the last
    // other one.
    const auto self = keepAlive();
    _loaded = false;
    hideShapes(false);
    showShapes(false);
    download();
}

void RemoteCollection::download()
{
    // Drops a request still under way, so that an older answer cannot add its shapes after a newer
    // one.
    _http.cancelAll();
    _http.get(_url, [this](const HttpResult& result) {
        if (result.failure) {
            dispatchEvent(Event(REMOTE_COLLECTION_FAILED));
        } else {
            onLoadComplete(result.text());
        }
    });
}

void RemoteCollection::onLoadComplete(const QString& document)
{
    const auto shapes = deserialize(document);
    // A shape that the map would refuse is caught here, before any of the document's shapes go on.
    if (!shapes || !std::ranges::all_of(*shapes, isMappable)) {
        dispatchEvent(Event(REMOTE_COLLECTION_FAILED));
        return;
    }
    // The shapes and the flag come before the event, so that a listener finds both in place. An
    // empty list also gets here and counts as loaded.
    add(*shapes);
    _loaded = true;
    dispatchEvent(Event(REMOTE_COLLECTION_LOADED));
}

std::optional<ShapeCollection::Shapes> RemoteCollection::deserialize(const QString& document) const
{
    // Stays empty when there is no deserializer to ask or it gives no result, which the caller
    // reports as a failure.
    std::optional<Shapes> shapes;
    runGuarded([&] {
        if (const auto deserializer = _deserializerClass ? _deserializerClass() : nullptr) {
            shapes = deserializer->deserializeData(document);
        }
    });
    return shapes;
}

} // namespace kestrin::maplib
