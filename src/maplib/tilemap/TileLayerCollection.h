#pragma once

#include <memory>
#include <vector>

namespace kestrin::maplib {

class TileLayer;

using TileLayers = std::vector<std::shared_ptr<TileLayer>>;

/// An ordered list of tile layers, which are told apart by identity.
class TileLayerCollection {
public:
    /// The code of descending order, which is that of `getSortedArray`.
    static constexpr int ARRAY_SORT_ORDER = 2;

    explicit TileLayerCollection(TileLayers layers = {}) : _tileLayers(std::move(layers)) {}

    int length() const { return int(_tileLayers.size()); }
    /// Null when there is none.
    std::shared_ptr<TileLayer> get(int index) const;
    /// -1 when absent.
    int indexOf(const std::shared_ptr<TileLayer>& layer) const;
    bool contains(const std::shared_ptr<TileLayer>& layer) const { return indexOf(layer) >= 0; }

    void add(std::shared_ptr<TileLayer> layer) { _tileLayers.push_back(std::move(layer)); }
    /// Removes the first occurrence; false when there is none.
    bool remove(const std::shared_ptr<TileLayer>& layer);

    /// Sorts the collection itself by z-index, highest first. Among equals the later layer comes first.
    const TileLayers& getSortedArray();

    // Library-internal
    /// An index out of range means the nearest end.
    void insert(int index, std::shared_ptr<TileLayer> layer);
    auto begin() const { return _tileLayers.begin(); }
    auto end() const { return _tileLayers.end(); }

private:
    TileLayers _tileLayers;
};

} // namespace kestrin::maplib
