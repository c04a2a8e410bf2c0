#pragma once

#include "maplib/tilemap/RectLL.h"
#include "runtime/Trackable.h"
#include "runtime/net/Url.h"
#include "runtime/xml/XmlElement.h"

#include <optional>
#include <vector>

namespace kestrin::maplib {

class TileMap;

/// How many pixels beyond the view, on every side, the flow picture and the incidents reach.
int trafficMargin();

/// The view with that margin. Its longitudes are not wrapped, so the west edge always lies west.
RectLL trafficArea(const TileMap& map);

/// A value for the query key "rand", which keeps caches from answering.
QString cacheBuster();

/// Asks for the incidents around the view of a map, or in a fixed rectangle.
class TrafficRequestIncidents {
public:
    using Filters = std::vector<QString>;

    static inline const QString FILTER_INCIDENTS = "incidents";
    static inline const QString FILTER_CONSTRUCTION = "construction";
    static inline const Filters DEFAULT_FILTER{FILTER_INCIDENTS, FILTER_CONSTRUCTION};

    explicit TrafficRequestIncidents(TileMap& map, std::optional<Filters> filters = std::nullopt);
    explicit TrafficRequestIncidents(const RectLL& boundingBox,
                                     std::optional<Filters> filters = std::nullopt);

    /// With a map, the area around its view as that is now, cut off at the 180th meridian.
    std::optional<RectLL> boundingBox() const;
    void setBoundingBox(const std::optional<RectLL>& box) { _boundingBox = box; }

    XmlElement toXml() const;

    WeakRef<TileMap> map;
    /// None stands for `DEFAULT_FILTER`.
    std::optional<Filters> filters;

private:
    std::optional<RectLL> _boundingBox;
};

/// Asks for a flow picture. While the request has a map, its values read as those of the map.
class TrafficRequestFlow {
public:
    explicit TrafficRequestFlow(TileMap* map, const std::optional<LatLng>& center = std::nullopt,
                                int width = 0, int height = 0, int scale = 0);

    std::optional<LatLng> center() const;
    int width() const;
    int height() const;
    int scale() const;
    void setCenter(const std::optional<LatLng>& center) { _center = center; }
    void setWidth(int width) { _width = width; }
    void setHeight(int height) { _height = height; }
    void setScale(int scale) { _scale = scale; }

    WeakRef<TileMap> map;

    // Library-internal

    /// Adds the values under the keys of the flow service.
    void addTo(QueryItems& query) const;

private:
    std::optional<LatLng> _center;
    int _width;
    int _height;
    int _scale;
};

} // namespace kestrin::maplib
