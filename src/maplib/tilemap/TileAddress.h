#pragma once

#include <QString>

namespace kestrin::maplib {

/// The ids of the built-in tile layers, by which a tile chooses its hosts and path.
namespace LayerId {
inline const QString MAP = "map_layer";
inline const QString SAT = "sat_layer";
inline const QString HYB = "hyb_layer";
inline const QString NONE = "none_layer";
} // namespace LayerId

/// The address of a tile's picture under the settings now in force. Columns wrap round the world, and rows
/// beyond it get the blank tile. Empty for a layer that is not built in or has no hosts.
QString tileAddress(const QString& provider, const QString& layerId, int zoom, int column, int row);

} // namespace kestrin::maplib
