#pragma once

#include "maplib/tilemap/TileLayer.h"

namespace kestrin::maplib {

/// What a built-in layer contributes to a map type.
enum class LayerRole { Map, Sat, Hyb, None };

/// A built-in layer. Its provider and role fix its z-index and loading messages, and give it the id and tile
/// class that the settings leave out. It never has a logo.
class ProviderLayer : public TileLayer {
public:
    LayerRole role() const { return _role; }
    bool isOpenData() const { return _openData; }

protected:
    ProviderLayer(TileMap& map, LayerRole role, bool openData, TileLayerSettings settings);

private:
    LayerRole _role;
    bool _openData;
};

/// The street map, the satellite pictures, or the streets and names that lie over those.
template <LayerRole Role, bool OpenData>
class ImageLayer : public ProviderLayer {
public:
    explicit ImageLayer(TileMap& map, TileLayerSettings settings = {})
        : ProviderLayer(map, Role, OpenData, std::move(settings))
    {
    }
};

/// The transparent layer that stands in when a map view has no other.
template <bool OpenData>
class NoneLayer : public ProviderLayer {
public:
    explicit NoneLayer(TileMap& map, const std::optional<RectLL>& boundsLL = {})
        : ProviderLayer(map, LayerRole::None, OpenData, {.boundsLL = boundsLL})
    {
    }
};

using ZVMapLayer = ImageLayer<LayerRole::Map, false>;
using ZVSatLayer = ImageLayer<LayerRole::Sat, false>;
using ZVHybLayer = ImageLayer<LayerRole::Hyb, false>;
using ZVNoneLayer = NoneLayer<false>;
using OSMMapLayer = ImageLayer<LayerRole::Map, true>;
using OSMSatLayer = ImageLayer<LayerRole::Sat, true>;
using OSMHybLayer = ImageLayer<LayerRole::Hyb, true>;
using OSMNoneLayer = NoneLayer<true>;

/// The layer of a role for a provider code; any code but the platform's own means open data.
std::shared_ptr<ProviderLayer> makeProviderLayer(TileMap& map, LayerRole role, const QString& provider);

} // namespace kestrin::maplib
