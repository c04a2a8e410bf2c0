// The map view's types and tile layers.

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/TileMapParts.h"

namespace kestrin::maplib {

bool TileMap::isValidMapType(const QString& type)
{
    using namespace Constants;
    // The comparison is case-sensitive and must match a whole name.
    return QStringList{MAP_TYPE_MAP, MAP_TYPE_SAT, MAP_TYPE_HYB, MAP_TYPE_NONE, MAP_TYPE_CUSTOM}.contains(
        type);
}

void TileMap::setMapType(const QString& type)
{
    // An unknown type changes nothing and sends no event. The current type is not filtered out:
    // setting it again runs the whole switch.
    if (!isValidMapType(type)) {
        return;
    }
    // Built before the switch, because `mapType()` would afterwards no longer give the previous
    // type.
    TileMapEvent change = mapTypeChange(type, mapType());
    // Must come before the layers change; `rebuildLayers()` later restores the window.
    _parts->pois->rememberInfoWindow();
    // Uses the type held by the event, so that the layers and the listeners get the same one.
    _parts->layers.switchTo(change.mapType());
    dispatchEvent(change);
}

void TileMap::replaceTileLayers(const TileLayerCollection& layers)
{
    // The old layers go first, then the new ones are added in their given order. The result of
    // `tileLayerCollection()` can be passed back in, since it is a separate collection that this
    // removal does not empty.
    removeTileLayers();
    for (const auto& layer : layers) {
        addTileLayer(layer);
    }
}

TileLayerCollection TileMap::tileLayerCollection() const
{
    // Works on a local collection, so dropping the `None` layer from the result leaves it on the
    // map.
    TileLayerCollection layers = _parts->layers.layers();
    layers.remove(noneLayer());
    return layers;
}

const QString& TileMap::mapType() const
{
    return _parts->layers.type();
}

void TileMap::addTileLayer(const std::shared_ptr<TileLayer>& layer)
{
    _parts->layers.add(layer);
}

void TileMap::removeTileLayer(const std::shared_ptr<TileLayer>& layer)
{
    _parts->layers.remove(layer);
}

void TileMap::removeTileLayers()
{
    _parts->layers.removeAll();
}

std::shared_ptr<TileLayer> TileMap::getLayerById(const QString& id) const
{
    return _parts->layers.find(id);
}

std::shared_ptr<TileLayer> TileMap::mapLayer() const
{
    return _parts->layers.builtIn(LayerRole::Map);
}

std::shared_ptr<TileLayer> TileMap::satLayer() const
{
    return _parts->layers.builtIn(LayerRole::Sat);
}

std::shared_ptr<TileLayer> TileMap::hybLayer() const
{
    return _parts->layers.builtIn(LayerRole::Hyb);
}

std::shared_ptr<TileLayer> TileMap::noneLayer() const
{
    return _parts->layers.builtIn(LayerRole::None);
}

bool TileMap::showMap() const
{
    return _parts->layers.isShown(LayerRole::Map);
}

bool TileMap::showSat() const
{
    return _parts->layers.isShown(LayerRole::Sat);
}

bool TileMap::showHyb() const
{
    return _parts->layers.isShown(LayerRole::Hyb);
}

bool TileMap::showNone() const
{
    return _parts->layers.isShown(LayerRole::None);
}

// Unlike `setMapType()`, this and the three setters below neither remember the info window nor
// dispatch a type change themselves.
void TileMap::setShowMap(bool show)
{
    _parts->layers.setShown(LayerRole::Map, show);
}

void TileMap::setShowSat(bool show)
{
    _parts->layers.setShown(LayerRole::Sat, show);
}

void TileMap::setShowHyb(bool show)
{
    _parts->layers.setShown(LayerRole::Hyb, show);
}

void TileMap::setShowNone(bool show)
{
    _parts->layers.setShown(LayerRole::None, show);
}

} // namespace kestrin::maplib
