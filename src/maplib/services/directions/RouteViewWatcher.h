#pragma once

#include "maplib/tilemap/RectLL.h"
#include "runtime/Trackable.h"

#include <functional>
#include <optional>

namespace kestrin::maplib {

class TileMap;

/// Tells when the view of a map no longer suits the shape of a route, which the service cuts and thins for
/// the view that it was asked for.
class RouteViewWatcher : public Trackable {
public:
    struct Listeners {
        std::function<void()> zoomed;
        /// A zoom or a move has left the centre outside the threshold rectangle.
        std::function<void()> leftThreshold;
    };

    explicit RouteViewWatcher(Listeners listeners) : _listeners(std::move(listeners)) {}

    /// Watches that map alone, or none for null.
    void watch(TileMap* map);
    /// Takes the inner part of the map's current view as the threshold rectangle.
    void setThresholdRect(const TileMap& map);

private:
    void onZoomEnd();
    void checkThreshold();

    Listeners _listeners;
    WeakRef<TileMap> _map;
    std::optional<RectLL> _threshold;
};

} // namespace kestrin::maplib
