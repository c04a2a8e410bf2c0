#pragma once

#include "maplib/Constants.h"
#include "maplib/tilemap/TileLayerCollection.h"
#include "maplib/tilemap/view/MapTypes.h"

namespace kestrin::maplib {

class TileMap;
class TileMapEvent;

/// The tile layers on a map view, bottom first, and the map type that they make up. The map passes on the
/// load reports of the layers that are on it.
class LayerStack {
public:
    explicit LayerStack(TileMap& map) : _map(map) {}

    /// Puts on the layers of the map's first type, without rebuilding.
    void start(const QString& type);

    const QString& type() const { return _type; }
    /// Exchanges the layers for those of a valid type, and rebuilds the map around its centre.
    void switchTo(const QString& type);

    /// A copy, which stays whole when a listener changes the stack.
    TileLayerCollection layers() const { return _layers; }
    /// Null until that role is first needed.
    const std::shared_ptr<TileLayer>& builtIn(LayerRole role) const { return _builtIn[role]; }
    std::shared_ptr<TileLayer> find(const QString& layerId) const;

    /// Switches to the type "none" when there is no layer at all.
    void ensureLayer();
    /// A layer that is on the map already moves to its new place.
    void add(std::shared_ptr<TileLayer> layer);
    void remove(std::shared_ptr<TileLayer> layer);
    /// Leaves only the placeholder.
    void removeAll();

    bool isShown(LayerRole role) const { return _shown[role]; }
    void setShown(LayerRole role, bool shown) { _shown[role] = shown; }

    bool allLoaded() const { return _allLoaded; }
    void setAllLoaded(bool loaded) { _allLoaded = loaded; }

private:
    void exchangeLayers();
    void putOnBuiltIn(LayerRole role);
    int indexFor(LayerRole role) const;
    int indexByDepth(const TileLayer& layer) const;
    void putOn(const std::shared_ptr<TileLayer>& layer, int index);
    bool takeOff(const std::shared_ptr<TileLayer>& layer);
    void readTypeBack();
    void onAllTilesLoaded();

    TileMap& _map;
    TileLayerCollection _layers;
    ByRole<std::shared_ptr<TileLayer>> _builtIn;
    ByRole<bool> _shown;
    QString _type = Constants::MAP_TYPE_MAP;
    bool _allLoaded = false;
};

TileMapEvent mapTypeChange(const QString& type, const QString& previousType);

} // namespace kestrin::maplib
