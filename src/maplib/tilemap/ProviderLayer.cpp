/*
 * Turns a role and a provider code, known only at run time, into one of the layer templates.
 * `makeProviderLayer` picks the provider's flag and `makeLayer` the class for the role. The
 * `ProviderLayer` constructor then passes the settings through `completed` before the base class
 * gets them, so the base starts with the role's values in place.
 */
#include "maplib/tilemap/ProviderLayer.h"

#include "maplib/Constants.h"
#include "maplib/tilemap/ImageTile.h"
#include "maplib/tilemap/TileAddress.h"

namespace kestrin::maplib {

namespace {

constexpr int NONE_LAYER_MAX_ZOOM = 16;

TileLayerSettings completed(TileLayerSettings settings, LayerRole role, bool openData)
{
    const auto complete = [&](const QString& layerId, TileClass tileClass, std::optional<int> zindex) {
        settings.layerId = settings.layerId.isEmpty() ? layerId : settings.layerId;
        settings.tileClass = settings.tileClass ? settings.tileClass : tileClass;
        settings.zindex = zindex;
        settings.copyright = nullptr;
    };
    const TileClass imageTile = openData ? makeTile<OSMImageTile> : makeTile<ZVImageTile>;

    switch (role) {
    case LayerRole::Map:
        complete(LayerId::MAP, imageTile, openData ? 0 : 1);
        break;
    case LayerRole::Sat:
        complete(LayerId::SAT, imageTile, 1);
        break;
    case LayerRole::Hyb:
        complete(LayerId::HYB, imageTile, 2);
        break;
    case LayerRole::None:
        complete(LayerId::NONE, makeTile<ZVNoneTile>, std::nullopt);
        // Both replace whatever the caller asked for; the opacity of 0 is what makes this layer
        // transparent.
        settings.maxZoomLevel = NONE_LAYER_MAX_ZOOM;
        settings.opacity = 0;
        break;
    }
    return settings;
}

template <bool OpenData>
std::shared_ptr<ProviderLayer> makeLayer(TileMap& map, LayerRole role)
{
    switch (role) {
    case LayerRole::Map:
        return std::make_shared<ImageLayer<LayerRole::Map, OpenData>>(map);
    case LayerRole::Sat:
        return std::make_shared<ImageLayer<LayerRole::Sat, OpenData>>(map);
    case LayerRole::Hyb:
        return std::make_shared<ImageLayer<LayerRole::Hyb, OpenData>>(map);
    case LayerRole::None:
        break;
    }
    return std::make_shared<NoneLayer<OpenData>>(map);
}

} // namespace

ProviderLayer::ProviderLayer(TileMap& map, LayerRole role, bool openData, TileLayerSettings settings)
    : TileLayer(map, completed(std::move(settings), role, openData)), _role(role), _openData(openData)
{
    showLoadingMessages(role == LayerRole::Map || role == LayerRole::Sat);
}

std::shared_ptr<ProviderLayer> makeProviderLayer(TileMap& map, LayerRole role, const QString& provider)
{
    return provider == Constants::TILE_PROVIDER_ZV ? makeLayer<false>(map, role) : makeLayer<true>(map, role);
}

} // namespace kestrin::maplib
