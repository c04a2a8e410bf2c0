/*
 * Keeps layers in a plain list, in the order of adding and inserting until getSortedArray()
 * rearranges the list itself, after which earlier indexes no longer hold.
 */
#include "maplib/tilemap/TileLayerCollection.h"

#include "maplib/tilemap/TileLayer.h"

#include <algorithm>

namespace kestrin::maplib {

std::shared_ptr<TileLayer> TileLayerCollection::get(int index) const
{
    return index >= 0 && index < length() ? _tileLayers[index] : nullptr;
}

int TileLayerCollection::indexOf(const std::shared_ptr<TileLayer>& layer) const
{
    const auto found = std::ranges::find(_tileLayers, layer);
    return found == _tileLayers.end() ? -1 : int(found - _tileLayers.begin());
}

bool TileLayerCollection::remove(const std::shared_ptr<TileLayer>& layer)
{
    const int index = indexOf(layer);
    if (index < 0) {
        return false;
    }
    _tileLayers.erase(_tileLayers.begin() + index);
    return true;
}

void TileLayerCollection::insert(int index, std::shared_ptr<TileLayer> layer)
{
    _tileLayers.insert(_tileLayers.begin() + std::clamp(index, 0, length()), std::move(layer));
}

const TileLayers& TileLayerCollection::getSortedArray()
{
    // An ascending stable sort, then turned round: z-indexes 1, 2, 2 come out with the last 2 in
    // front. The caller gets a reference to the collection's own list, so later changes show
    // through it.
    std::ranges::stable_sort(_tileLayers, {}, &TileLayer::zSort);
    std::ranges::reverse(_tileLayers);
    return _tileLayers;
}

} // namespace kestrin::maplib
