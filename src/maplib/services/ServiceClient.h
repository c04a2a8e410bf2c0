#pragma once

#include "maplib/services/ServiceResponse.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/Url.h"

#include <variant>

namespace kestrin::maplib {

class Poi;
class TileMap;

/// What a client is built on: nothing, a platform key, or a map view.
using KeyOrMap = std::variant<std::monostate, QString, TileMap*>;

struct ServiceRequest {
    /// The endpoint and the operation's path, which ends with "?".
    QString url;
    /// Posted as the body; without a document the request is a GET.
    XmlElement xml;
    /// Follows the key and the formats.
    QueryItems moreQuery;
};

/// The base of the search, geocoding and traffic clients. Any number of requests may be under way, and each
/// ends in exactly one event on the client, whose listeners may destroy it. A client that has ended is
/// silent.
class ServiceClient : public EventDispatcher {
public:
    /// Null when the client is not bound, or the map view has ended.
    TileMap* map() const { return _map.get(); }
    void setMap(TileMap* map);

    /// The first that is not empty of the map view's key, the client's own and the class-wide one. It is
    /// percent-decoded, so that it goes out encoded once in whichever form it was handed over.
    QString key() const;
    void setKey(const QString& key) { _ownKey = key; }

protected:
    /// `globalKey` is the derived class's own static. Events name `target` instead of the client, if given.
    ServiceClient(const KeyOrMap& keyOrMap, EventDispatcher* target, const QString& globalKey);

    /// One of the two handlers later returns the event to dispatch. `onAnswer` gets the `ReceivedAnswer`,
    /// whose root is null for a body that is no XML document; `onFailure` gets the `HttpFailure`.
    template <class OnAnswer, class OnFailure>
    void send(const ServiceRequest& request, OnAnswer onAnswer, OnFailure onFailure)
    {
        _http.send(httpRequest(request), [client = WeakRef(this), onAnswer, onFailure](HttpResult&& result) {
            // The body becomes the document, which goes as soon as the records are read of it.
            auto event = result.failure ? onFailure(*result.failure)
                                        : onAnswer(ReceivedAnswer::of(std::exchange(result.body, {})));
            // A handler that changes the map runs the map's listeners, which may drop the client.
            if (client) {
                client->announce(event);
            }
        });
    }

    /// Adds an answer's POIs to the map view's default collection, and may fit the view to all its POIs.
    void putOnMap(const std::vector<std::shared_ptr<Poi>>& pois, bool fit);

private:
    HttpRequest httpRequest(const ServiceRequest& request) const;
    void announce(Event& event);

    WeakRef<TileMap> _map;
    QString _ownKey;
    const QString& _globalKey;
    WeakRef<EventDispatcher> _target;
    HttpClient _http{this};
};

} // namespace kestrin::maplib
