#pragma once

#include "maplib/LatLng.h"
#include "maplib/tilemap/view/MapTypes.h"
#include "runtime/net/HttpClient.h"

#include <QPointF>

namespace kestrin::maplib {

class LayerStack;

/// Counts the tiles and the screenfuls that a map view shows of each commercial layer, and posts the counts
/// to the platform. Nobody waits for the answer.
class UsageReport {
public:
    struct Counts {
        double tiles = 0;
        double screens = 0;

        bool operator==(const Counts&) const = default;
    };

    UsageReport(TileMap& map, const LayerStack& stack);

    /// The position that reports carry.
    void setPosition(const LatLng& position) { _position = position; }
    void setCountsRebuilds(bool counts) { _countsRebuilds = counts; }

    /// A rebuild is one tile and one screenful of every layer.
    void countRebuild(const LatLng& center);
    void countTiles(const TileLayer& layer, int tiles);
    /// Movements add up to a screenful once they have uncovered enough of the view.
    void countMovement(QPointF displacement);

    /// Whether the map has scrolled so far since the last report that the next one is due.
    bool isDue() const;
    /// Posts and zeroes the counts of the layers shown. The others keep theirs until they are shown again.
    /// The placeholder's counts are never posted, only zeroed.
    void flush();
    const Counts& counts(LayerRole role) const { return _counts[role]; }

private:
    bool isCommercial() const;
    Counts* countsOf(const TileLayer& layer);
    void post(const QString& typeCode, const Counts& counts);

    TileMap& _map;
    const LayerStack& _stack;
    HttpClient _http;
    ByRole<Counts> _counts;
    double _uncoveredArea = 0;
    LatLng _position;
    bool _countsRebuilds = true;
};

} // namespace kestrin::maplib
