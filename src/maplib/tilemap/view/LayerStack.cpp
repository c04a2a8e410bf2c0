/*
 * Keeps a map's tile layers in order and derives the map type from the layers that are really
 * there, not from the type asked for. Layers enter through putOn and leave through takeOff, which
 * change the collection, the tile container and the listeners together. The stack must not stay
 * empty: reading the type back puts the placeholder on when no layer is left. Built-in layers are
 * made once per role and kept for reuse after they are taken off.
 */
#include "maplib/tilemap/view/LayerStack.h"

#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/TileMap.h"

#include <algorithm>
#include <utility>

namespace kestrin::maplib {

using namespace Constants;

void LayerStack::start(const QString& type)
{
    _shown = rolesOf(type);
    for (const LayerRole role : LAYER_ROLES) {
        if (_shown[role]) {
            putOnBuiltIn(role);
        }
    }
}

void LayerStack::switchTo(const QString& type)
{
    _map.sendTransactions();
    _shown = rolesOf(type);
    // A custom type takes neither branch: the layers stay as they are, and only the shown roles,
    // the type and the tiles are renewed.
    if (type == MAP_TYPE_NONE) {
        removeAll();
    } else if (type != MAP_TYPE_CUSTOM) {
        exchangeLayers();
    }
    readTypeBack();
    _map.rebuildInPlace();
    _map.updateShapeCollections();
}

std::shared_ptr<TileLayer> LayerStack::find(const QString& layerId) const
{
    const auto found = std::ranges::find(_layers, layerId, &TileLayer::layerId);
    return found == _layers.end() ? nullptr : *found;
}

void LayerStack::ensureLayer()
{
    // The nested switch comes back here through readTypeBack, but removeAll has put the
    // placeholder on by then, so the recursion ends.
    if (_layers.length() == 0) {
        switchTo(MAP_TYPE_NONE);
    }
}

void LayerStack::add(std::shared_ptr<TileLayer> layer)
{
    if (!layer) {
        return;
    }
    // A hidden layer is made visible while it is put on and the map is rebuilt, and is hidden
    // again only after the event.
    const bool wasHidden = !layer->isVisible();
    layer->show();
    if (const auto role = roleOf(*layer, _map.tileProvider())) {
        _shown[*role] = true;
    }

    // Taking the layer off first keeps it from being counted in its own new index. This is takeOff
    // and not remove, so a mere move sends no removal event and brings in no placeholder.
    takeOff(layer);
    putOn(layer, indexByDepth(*layer));
    layer->initTileLayerMapTiles(_map.mapRows(), _map.mapCols());
    _map.rebuildInPlace();
    _map.dispatchEvent(TileMapEvent(TileMapEvent::TILE_LAYER_ADDED));

    if (wasHidden) {
        layer->hide();
    }
}

void LayerStack::remove(std::shared_ptr<TileLayer> layer)
{
    _map.sendTransactions();
    if (takeOff(layer)) {
        // The type is brought up to date before the event, so a listener that asks for it gets the
        // new one.
        readTypeBack();
        _map.dispatchEvent(TileMapEvent(TileMapEvent::TILE_LAYER_REMOVED));
    }
}

void LayerStack::removeAll()
{
    // The placeholder goes on before the others leave. Otherwise the last removal would empty the
    // stack and make ensureLayer start this again.
    putOnBuiltIn(LayerRole::None);
    const auto placeholder = _builtIn[LayerRole::None];
    placeholder->show();

    // Each removal changes the collection, so the loop walks a copy whose indexes stay valid.
    const TileLayerCollection stack = _layers;
    for (int index = stack.length() - 1; index >= 0; --index) {
        if (stack.get(index) != placeholder) {
            remove(stack.get(index));
        }
    }
}

void LayerStack::exchangeLayers()
{
    // The new layers go on first, as an empty stack would call for the placeholder.
    const ByRole<bool> wanted = _shown;
    // The loops read the copy because events sent on the way may reach listeners that change the
    // shown roles.
    for (const LayerRole role : LAYER_ROLES) {
        if (wanted[role]) {
            putOnBuiltIn(role);
        }
    }
    for (const LayerRole role : LAYER_ROLES) {
        if (!wanted[role] && _builtIn[role]) {
            remove(_builtIn[role]);
        }
    }
    for (const LayerRole role : LAYER_ROLES) {
        if (_builtIn[role]) {
            _builtIn[role]->setVisible(wanted[role]);
        }
    }
}

void LayerStack::putOnBuiltIn(LayerRole role)
{
    auto& layer = _builtIn[role];
    if (!layer) {
        layer = makeProviderLayer(_map, role, _map.tileProvider());
    }
    if (_layers.contains(layer)) {
        return;
    }
    // The view may have been resized while the layer was off it.
    if (layer->mapRows() != _map.mapRows() || layer->mapCols() != _map.mapCols()) {
        layer->initTileLayerMapTiles(_map.mapRows(), _map.mapCols());
    }
    putOn(layer, indexFor(role));
}

int LayerStack::indexFor(LayerRole role) const
{
    const auto indexAbove = [this](LayerRole lower, int highestIndex) {
        const int index = _layers.indexOf(_builtIn[lower]);
        // Sat goes to 1 above a Map at 0, and Hyb to 1 or 2 above a Sat at 0 or 1. A lower layer
        // found further up yields 0, the bottom.
        return index <= highestIndex ? index + 1 : 0;
    };
    if (role == LayerRole::Sat) {
        return indexAbove(LayerRole::Map, 0);
    }
    return role == LayerRole::Hyb ? indexAbove(LayerRole::Sat, 1) : 0;
}

int LayerStack::indexByDepth(const TileLayer& layer) const
{
    TileLayerCollection stack = _layers;
    for (const auto& other : stack.getSortedArray()) {
        // Equal depth counts as lower, so a new layer lies above an old one of the same depth. The
        // container's child index also fits the collection, as putOn inserts at the same index in
        // both.
        if (other->zindex() <= layer.zindex()) {
            return _map.tileContainer().childIndex(*other) + 1;
        }
    }
    return 0;
}

void LayerStack::putOn(const std::shared_ptr<TileLayer>& layer, int index)
{
    _layers.insert(index, layer);
    _map.tileContainer().addChildAt(layer, index);
    // The map is named as the owner of both listeners, which lets takeOff drop them together.
    layer->addEventListener(TileMapEvent::TILE_LOADED, &_map,
                            [this](TileMapEvent& event) { _map.dispatchEvent(event); });
    layer->addEventListener(TileMapEvent::ALL_TILES_LOADED, &_map, [this] { onAllTilesLoaded(); });
    layer->setOnMap(true);
    readTypeBack();
}

bool LayerStack::takeOff(const std::shared_ptr<TileLayer>& layer)
{
    // False means that the layer was not on the map and nothing has changed. The type is left
    // stale here; callers read it back or put a layer on next.
    if (!_layers.remove(layer)) {
        return false;
    }
    _map.tileContainer().removeChild(*layer);
    layer->removeEventListeners(&_map);
    layer->setOnMap(false);
    return true;
}

void LayerStack::readTypeBack()
{
    ensureLayer();
    const QString previous = std::exchange(_type, mapTypeOf(_layers));
    const auto isImagery = [](const QString& type) { return type == MAP_TYPE_SAT || type == MAP_TYPE_HYB; };
    // Only a change between the two imagery types is reported from here; going from the plain map
    // to imagery sends nothing.
    if (_type != previous && isImagery(_type) && isImagery(previous)) {
        _map.dispatchEvent(mapTypeChange(_type, previous));
    }
}

void LayerStack::onAllTilesLoaded()
{
    // The first report passes and sets the flag before the event goes out. Later ones are dropped
    // until setAllLoaded(false).
    if (!std::exchange(_allLoaded, true)) {
        _map.dispatchEvent(TileMapEvent(TileMapEvent::ALL_TILES_LOADED));
    }
}

TileMapEvent mapTypeChange(const QString& type, const QString& previousType)
{
    TileMapEvent event(TileMapEvent::MAP_TYPE_CHANGED);
    event.setMapType(type);
    event.setPrevMapType(previousType);
    return event;
}

} // namespace kestrin::maplib
