/*
 * Builds the web address of one map tile: tileSource() picks hosts, path and extension for a
 * provider and layer, and tileAddress() adds the position, wrapping columns around the globe but
 * not rows.
 */
#include "maplib/tilemap/TileAddress.h"

#include "maplib/Config.h"
#include "maplib/Constants.h"
#include "maplib/tilemap/util/ConvertUtil.h"

#include <optional>

namespace kestrin::maplib {

namespace {

struct TileSource {
    // References into Config, not copies, so a source is valid only as long as those values.
    const std::vector<QString>& hosts;
    const QString& path;
    const QString& extension;
};

std::optional<TileSource> tileSource(const QString& provider, const QString& layerId)
{
    const bool own = provider == Constants::TILE_PROVIDER_ZV;
    if (layerId == LayerId::MAP) {
        return own ? TileSource{Config::ZV_MERC_MAP_SERVER, Config::ZV_MAP_TILE_PATH, Config::ZV_MAP_TILE_EXT}
                   : TileSource{Config::OSM_MAP_SERVER, Config::OSM_MAP_TILE_PATH, Config::OSM_MAP_TILE_EXT};
    }
    if (layerId == LayerId::SAT) {
        return own ? TileSource{Config::ZV_MERC_SAT_SERVER, Config::ZV_SAT_TILE_PATH, Config::ZV_SAT_TILE_EXT}
                   : TileSource{Config::OSM_SAT_SERVER, Config::OSM_SAT_TILE_PATH, Config::OSM_SAT_TILE_EXT};
    }
    if (layerId == LayerId::HYB) {
        return own ? TileSource{Config::ZV_MERC_HYB_SERVER, Config::ZV_HYB_TILE_PATH, Config::ZV_HYB_TILE_EXT}
                   : TileSource{Config::OSM_HYB_SERVER, Config::OSM_HYB_TILE_PATH, Config::OSM_HYB_TILE_EXT};
    }
    return std::nullopt;
}

} // namespace

QString tileAddress(const QString& provider, const QString& layerId, int zoom, int column, int row)
{
    const int across = ConvertUtil::getTilesAcross(zoom);
    if (layerId == LayerId::NONE || row < 0 || row >= across) {
        return Config::NONE_TILE_URL;
    }
    const auto source = tileSource(provider, layerId);
    // An empty host list must stop here, as the remainder below would divide by zero.
    if (!source || source->hosts.empty()) {
        return {};
    }

    // The row alone picks the host, so with 3 hosts row 7 goes to index 1.
    const QString& host = source->hosts[size_t(row) % source->hosts.size()];
    // A remainder keeps the sign of the column, hence the second step: with 8 tiles across, column
    // -1 gives -1, then 7, while column 9 gives 1, then 9, then 1.
    const int wrappedColumn = (column % across + across) % across;
    const QString tile = QString("/%1/%2/%3").arg(zoom).arg(wrappedColumn).arg(row);
    return "http://" + host + "/" + source->path + tile + source->extension;
}

} // namespace kestrin::maplib
