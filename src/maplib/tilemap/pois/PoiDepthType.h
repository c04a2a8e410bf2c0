#pragma once

namespace kestrin::maplib {

/// Where a POI's icon goes among those already on the map.
enum class PoiDepthType {
    ADD_TO_TOP,
    /// Southern icons above northern ones, provided that all were added this way.
    SORT_BY_LAT,
};

} // namespace kestrin::maplib
