#pragma once

#include "maplib/tilemap/RectLL.h"
#include "runtime/Trackable.h"
#include "runtime/xml/XmlElement.h"

namespace kestrin::maplib {

class TileMap;

/// The options of a geocoding request, which its answer echoes.
class GeocoderOptions {
public:
    static constexpr int NO_LIMIT = -1;

    explicit GeocoderOptions(int maxResults = NO_LIMIT, bool thumbMaps = true,
                             std::optional<RectLL> boundingBox = {}, bool ignoreLatLngInput = false);

    /// While `map` is set, each read takes that map's current view as the box.
    std::optional<RectLL> boundingBox() const;
    void setBoundingBox(std::optional<RectLL> box) { _boundingBox = box; }

    int maxResults;
    bool thumbMaps;
    bool ignoreLatLngInput;
    WeakRef<TileMap> map;

    // Library-internal

    /// Without a box of their own the options send the view of the geocoder's map, if it has one.
    void appendXml(XmlElement parent, const TileMap* geocoderMap) const;
    /// What the element lacks is 0, false or none, not the default.
    static GeocoderOptions fromXml(const XmlElement& element);

private:
    mutable std::optional<RectLL> _boundingBox;
};

} // namespace kestrin::maplib
