/*
 * Works out the area around a view that traffic data is wanted for, and writes incident and flow
 * requests in the form in which they are sent. A request with a map reads it anew at each use, so
 * it can be kept while the map moves. Without a map it uses the values that were set by hand.
 */
#include "maplib/services/traffic/TrafficRequests.h"

#include "maplib/Config.h"
#include "maplib/services/PositionXml.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/Numbers.h"
#include "runtime/platform/Platform.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

LatLng withinMeridians(const LatLng& position)
{
    return {position.lat(), std::clamp(position.lng(), -180.0, 180.0)};
}

} // namespace

int trafficMargin()
{
    return 2 * Config::TILE_SIZE;
}

RectLL trafficArea(const TileMap& map)
{
    const QPointF margin(trafficMargin(), trafficMargin());
    // Pixels count from the view's upper left corner, so an 800 by 600 view with a margin of m
    // reaches from (-m, -m) to (800 + m, 600 + m).
    return {map.pixToLL(-margin, false), map.pixToLL(QPointF(map.width(), map.height()) + margin, false)};
}

QString cacheBuster()
{
    return formatNumber(10 * platform().random());
}

TrafficRequestIncidents::TrafficRequestIncidents(TileMap& map, std::optional<Filters> filters)
    : map(&map), filters(std::move(filters))
{
}

TrafficRequestIncidents::TrafficRequestIncidents(const RectLL& boundingBox, std::optional<Filters> filters)
    : filters(std::move(filters)), _boundingBox(boundingBox)
{
}

std::optional<RectLL> TrafficRequestIncidents::boundingBox() const
{
    if (!map) {
        return _boundingBox;
    }
    const RectLL area = trafficArea(*map);
    // Each corner is clamped on its own: an area from 170 to 190 degrees becomes 170 to 180, and
    // the strip beyond the meridian is not asked for.
    return RectLL(withinMeridians(area.ul()), withinMeridians(area.lr()));
}

XmlElement TrafficRequestIncidents::toXml() const
{
    XmlElement traffic = XmlElement::create("traffic");
    if (const auto box = boundingBox()) {
        appendBoundingBox(traffic, *box);
    }
    XmlElement list = traffic.append("filters");
    // Only a missing list is replaced by the default. A list that is present but empty leaves the
    // "filters" element empty.
    for (const QString& filter : filters.value_or(DEFAULT_FILTER)) {
        list.appendText("filter", filter);
    }
    return traffic;
}

TrafficRequestFlow::TrafficRequestFlow(TileMap* map, const std::optional<LatLng>& center, int width,
                                       int height, int scale)
    : map(map), _center(center), _width(width), _height(height), _scale(scale)
{
}

std::optional<LatLng> TrafficRequestFlow::center() const
{
    return map ? map->center() : _center;
}

int TrafficRequestFlow::width() const
{
    return map ? toInt(map->width()) : _width;
}

int TrafficRequestFlow::height() const
{
    return map ? toInt(map->height()) : _height;
}

int TrafficRequestFlow::scale() const
{
    return map ? map->scale() : _scale;
}

// With a map, the scale sent is its Mercator scale for traffic, to go with the projection named in
// the query, and not what scale() returns. The size is that of the view without the traffic
// margin. A request with neither map nor centre sends a default position.
void TrafficRequestFlow::addTo(QueryItems& query) const
{
    const LatLng position = center().value_or(LatLng());
    query.insert(query.end(), {{"mapLat", formatNumber(position.lat())},
                               {"mapLng", formatNumber(position.lng())},
                               {"mapHeight", formatNumber(height())},
                               {"mapWidth", formatNumber(width())},
                               {"mapScale", formatNumber(map ? map->getTrafficMercatorScale() : _scale)},
                               {"rand", cacheBuster()},
                               {"projection", "merc"}});
}

} // namespace kestrin::maplib
