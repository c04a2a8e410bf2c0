#pragma once

#include "maplib/tilemap/ShapeCollection.h"
#include "runtime/net/HttpClient.h"

#include <functional>

namespace kestrin::maplib {

/// Turns a downloaded document into shapes. It may raise for a document that it cannot read.
class ShapeDeserializer {
public:
    virtual ~ShapeDeserializer() = default;

    virtual ShapeCollection::Shapes deserializeData(const QString& document) = 0;
};

/// A shape collection that fills itself from a document on the web, starting at its construction.
class RemoteCollection : public ShapeCollection {
public:
    /// Makes a deserializer, a fresh one for each document.
    using DeserializerClass = std::function<std::unique_ptr<ShapeDeserializer>()>;

    static constexpr EventType<Event> REMOTE_COLLECTION_LOADED{"remoteCollectionLoaded"};
    /// The document could not be fetched or not be read, or it held a shape that is neither a POI nor an
    /// overlay. The collection keeps its shapes and takes none of the document's.
    static constexpr EventType<Event> REMOTE_COLLECTION_FAILED{"remoteCollectionFailed"};

    explicit RemoteCollection(QString url = {}, DeserializerClass deserializerClass = {},
                              const std::optional<QString>& name = std::nullopt);

    /// Makes a collection and attaches it.
    static std::shared_ptr<RemoteCollection> create(QString url, DeserializerClass deserializerClass,
                                                    const std::optional<QString>& name, TileMap* map);

    const QString& url() const { return _url; }
    /// Starts no download.
    void setUrl(const QString& url) { _url = url; }
    const DeserializerClass& deserializerClass() const { return _deserializerClass; }
    /// Whether the shapes of the latest download have been added.
    bool isLoaded() const { return _loaded; }

    /// Downloads the document again, in place of a download under way. Its shapes join those already held.
    void update();

protected:
    virtual void onLoadComplete(const QString& document);

private:
    void download();
    std::optional<Shapes> deserialize(const QString& document) const;

    QString _url;
    DeserializerClass _deserializerClass;
    bool _loaded = false;
    HttpClient _http{this};
};

} // namespace kestrin::maplib
