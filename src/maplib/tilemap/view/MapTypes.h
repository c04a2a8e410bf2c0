#pragma once

#include "maplib/tilemap/ProviderLayer.h"

#include <array>
#include <optional>

namespace kestrin::maplib {

class TileLayerCollection;

inline constexpr std::array LAYER_ROLES{LayerRole::Map, LayerRole::Sat, LayerRole::Hyb, LayerRole::None};

/// One value for each role of a built-in layer.
template <class Value>
class ByRole {
public:
    Value& operator[](LayerRole role) { return _values[size_t(role)]; }
    const Value& operator[](LayerRole role) const { return _values[size_t(role)]; }

private:
    std::array<Value, LAYER_ROLES.size()> _values{};
};

/// The role of a layer that is built in for that provider; none for any other layer.
std::optional<LayerRole> roleOf(const TileLayer& layer, const QString& provider);

/// The roles whose layers make up a map type.
ByRole<bool> rolesOf(const QString& mapType);
/// The map type that a stack of layers shows, bottom layer first.
QString mapTypeOf(const TileLayerCollection& stack);

} // namespace kestrin::maplib
