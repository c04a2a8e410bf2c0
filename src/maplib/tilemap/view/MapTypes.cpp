/*
 * Translates between the name of a map type and the built-in layers that show it. rolesOf() goes
 * from name to roles, and mapTypeOf() reads the name back from a stack of one or two layers;
 * whatever doesn't match a known arrangement is a custom type.
 */
#include "maplib/tilemap/view/MapTypes.h"

#include "maplib/Constants.h"
#include "maplib/tilemap/TileLayerCollection.h"

namespace kestrin::maplib {

using namespace Constants;

namespace {

QString typeOfOne(const ProviderLayer& layer)
{
    switch (layer.role()) {
    case LayerRole::Map:
        return MAP_TYPE_MAP;
    case LayerRole::Sat:
        return MAP_TYPE_SAT;
    case LayerRole::None:
        return MAP_TYPE_NONE;
    case LayerRole::Hyb:
        // Hyb is only known as the upper layer of a pair, so alone it counts as custom.
        break;
    }
    return MAP_TYPE_CUSTOM;
}

QString typeOfTwo(const ProviderLayer& lower, const ProviderLayer& upper)
{
    // Both layers must come from the same provider and lie in this order. Hiding the upper one
    // turns the type from MAP_TYPE_HYB to MAP_TYPE_SAT; hiding the lower one makes it custom.
    const bool isPair = lower.role() == LayerRole::Sat && upper.role() == LayerRole::Hyb &&
                        lower.isOpenData() == upper.isOpenData();
    if (!isPair || !lower.isVisible()) {
        return MAP_TYPE_CUSTOM;
    }
    return upper.isVisible() ? MAP_TYPE_HYB : MAP_TYPE_SAT;
}

} // namespace

// Any provider name but TILE_PROVIDER_ZV counts as open data.
std::optional<LayerRole> roleOf(const TileLayer& layer, const QString& provider)
{
    const auto* builtIn = dynamic_cast<const ProviderLayer*>(&layer);
    if (!builtIn) {
        return std::nullopt;
    }
    // The placeholders of the two providers are alike.
    const bool belongs =
        builtIn->role() == LayerRole::None || builtIn->isOpenData() == (provider != TILE_PROVIDER_ZV);
    return belongs ? std::optional(builtIn->role()) : std::nullopt;
}

ByRole<bool> rolesOf(const QString& mapType)
{
    ByRole<bool> roles;
    roles[LayerRole::Map] = mapType == MAP_TYPE_MAP;
    roles[LayerRole::Sat] = mapType == MAP_TYPE_SAT || mapType == MAP_TYPE_HYB;
    roles[LayerRole::Hyb] = mapType == MAP_TYPE_HYB;
    roles[LayerRole::None] = mapType == MAP_TYPE_NONE;
    return roles;
}

QString mapTypeOf(const TileLayerCollection& stack)
{
    const auto lower = std::dynamic_pointer_cast<ProviderLayer>(stack.get(0));
    const auto upper = std::dynamic_pointer_cast<ProviderLayer>(stack.get(1));
    if (stack.length() == 1 && lower) {
        return typeOfOne(*lower);
    }
    return stack.length() == 2 && lower && upper ? typeOfTwo(*lower, *upper) : MAP_TYPE_CUSTOM;
}

} // namespace kestrin::maplib
