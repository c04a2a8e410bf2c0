#pragma once

#include "maplib/services/ServiceClient.h"
#include "maplib/services/traffic/TrafficRequests.h"
#include "maplib/services/traffic/TrafficServiceEvent.h"

namespace kestrin::maplib {

class ImageOverlay;

/// The client of the platform's traffic service. It tells each outcome by a `TrafficServiceEvent`. An
/// operation that is given no map works on the client's own, and raises when there is none.
class TrafficService : public ServiceClient {
public:
    /// The key of every traffic client that has none of its own.
    static inline QString globalKey;

    /// The key that a map has now also becomes the client's own.
    explicit TrafficService(const KeyOrMap& keyOrMap = {}, EventDispatcher* target = nullptr);

    /// These return the `requestNumber` that the request's event will carry.
    quint64 markets();
    quint64 incidents(const TrafficRequestIncidents& request);
    quint64 incidents(TileMap* around = nullptr);

    /// The address of the flow picture for a map's view with its margin.
    QString flowUrl(const TileMap* over = nullptr) const;
    QString flowUrl(const TrafficRequestFlow& request) const { return flowUrl(request.map.get()); }
    /// A new overlay that shows that picture in its place. Without any map it is null.
    std::shared_ptr<ImageOverlay> flowOverlay(const TileMap* over = nullptr) const;

private:
    template <class Response>
    quint64 ask(const QString& url, const XmlElement& document, TrafficServiceEvent::Type successType);

    quint64 _lastRequestNumber = 0;
};

} // namespace kestrin::maplib
