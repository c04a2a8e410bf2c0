#include "maplib/tilemap/RemoteCollection.h"

#include "runtime/Log.h"

namespace kestrin::maplib {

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
    const auto self = keepAlive();
    _loaded = false;
    hideShapes(false);
    showShapes(false);
    download();
}

void RemoteCollection::download()
{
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
    if (!shapes) {
        dispatchEvent(Event(REMOTE_COLLECTION_FAILED));
        return;
    }
    add(*shapes);
    _loaded = true;
    dispatchEvent(Event(REMOTE_COLLECTION_LOADED));
}

std::optional<ShapeCollection::Shapes> RemoteCollection::deserialize(const QString& document) const
{
    std::optional<Shapes> shapes;
    runGuarded([&] {
        if (const auto deserializer = _deserializerClass ? _deserializerClass() : nullptr) {
            shapes = deserializer->deserializeData(document);
        }
    });
    return shapes;
}

} // namespace kestrin::maplib
