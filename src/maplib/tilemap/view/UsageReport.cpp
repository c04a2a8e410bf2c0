/*
 * Keeps a tally of tiles and screenfuls by layer role, fed by rebuilds, scrolled tiles and
 * movements, and turns it into log requests. Counts grow only while the map uses the tile provider
 * that isCommercial tests for. They build up until a flush posts those of the shown layers; isDue
 * tells from the bottom layer's scroll offsets when one is wanted.
 */
#include "maplib/tilemap/view/UsageReport.h"

#include "maplib/Config.h"
#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/LayerStack.h"
#include "runtime/Numbers.h"
#include "runtime/net/Url.h"
#include "runtime/platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace kestrin::maplib {

namespace {

/// The share of the view that counts as a screenful.
constexpr double SCREENFUL = 0.4;
/// The columns or rows that the map may scroll between two reports.
constexpr int MAX_UNREPORTED_STEPS = 4;
constexpr double RANDOM_RANGE = 99991;

// The flush walks this table, so a role without a code here is never posted.
constexpr std::array<std::pair<LayerRole, const char*>, 3> TYPE_CODES{
    {{LayerRole::Map, "m"}, {LayerRole::Sat, "a"}, {LayerRole::Hyb, "h"}}};

} // namespace

UsageReport::UsageReport(TileMap& map, const LayerStack& stack) : _map(map), _stack(stack), _http(&map) {}

void UsageReport::countRebuild(const LatLng& center)
{
    // These two are set even when rebuilds are not counted, so that later movements are measured
    // from the new layout.
    _position = center;
    _uncoveredArea = 0;
    if (!_countsRebuilds) {
        return;
    }
    for (const auto& layer : _stack.layers()) {
        if (Counts* counts = countsOf(*layer)) {
            ++counts->tiles;
            ++counts->screens;
        }
    }
}

void UsageReport::countTiles(const TileLayer& layer, int tiles)
{
    if (Counts* counts = countsOf(layer)) {
        counts->tiles += tiles;
    }
}

void UsageReport::countMovement(QPointF displacement)
{
    const double dx = std::min(std::abs(displacement.x()), _map.width());
    const double dy = std::min(std::abs(displacement.y()), _map.height());
    // The two uncovered strips overlap in a corner, which is taken off once. In a view of 400 by
    // 300, a move by 100 and 50 uncovers 30000 + 20000 - 5000 = 45000, just under the 48000 that
    // make a screenful; a second such move passes it.
    _uncoveredArea += dx * _map.height() + dy * _map.width() - dx * dy;
    if (!isCommercial() || _uncoveredArea < SCREENFUL * _map.width() * _map.height()) {
        return;
    }
    for (const LayerRole role : LAYER_ROLES) {
        if (_stack.isShown(role)) {
            ++_counts[role].screens;
            _uncoveredArea = 0;
        }
    }
}

bool UsageReport::isDue() const
{
    // The bottom layer speaks for the whole map: 4 columns or rows are not yet enough, 5 are.
    // Without layers nothing is due.
    const auto bottom = _stack.layers().get(0);
    return bottom &&
           std::max(std::abs(bottom->transoffX), std::abs(bottom->transoffY)) > MAX_UNREPORTED_STEPS;
}

void UsageReport::flush()
{
    for (const auto& [role, code] : TYPE_CODES) {
        if (_stack.isShown(role) && _counts[role].tiles > 0) {
            // The exchange hands over the old counts and leaves zeroes, so no tile is posted
            // twice.
            post(code, std::exchange(_counts[role], {}));
        }
    }
    // The offsets go back to 0 even if nothing was posted, so that isDue measures from here.
    for (const auto& layer : _stack.layers()) {
        layer->transoffX = 0;
        layer->transoffY = 0;
    }
    if (_stack.isShown(LayerRole::None)) {
        _counts[LayerRole::None] = {};
    }
}

bool UsageReport::isCommercial() const
{
    return _map.tileProvider() == Constants::TILE_PROVIDER_ZV;
}

UsageReport::Counts* UsageReport::countsOf(const TileLayer& layer)
{
    const auto role = roleOf(layer, Constants::TILE_PROVIDER_ZV);
    return role && isCommercial() ? &_counts[*role] : nullptr;
}

void UsageReport::post(const QString& typeCode, const Counts& counts)
{
    const QStringList query{"transaction=log",
                            "t=" + typeCode,
                            "c=" + formatNumber(counts.tiles),
                            "c2=" + formatNumber(counts.screens),
                            "s=" + formatNumber(_map.scale()),
                            "lat=" + formatNumber(_position.lat()),
                            "lng=" + formatNumber(_position.lng()),
                            "key=" + percentEncode(_map.key()),
                            "height=" + formatNumber(_map.height()),
                            "width=" + formatNumber(_map.width()),
                            "v=" + Config::API_VERSION,
                            "rand=" + formatNumber(std::floor(platform().random() * RANDOM_RANGE)),
                            "echo=false"};
    _http.post("http://" + Config::LOG_SERVER + Config::LOG_SERVER_LOG_PATH + '?' + query.join('&'),
               "post=works", "application/x-www-form-urlencoded", [](const HttpResult&) {});
}

} // namespace kestrin::maplib
