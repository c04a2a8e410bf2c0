#pragma once

#include "maplib/LatLng.h"
#include "runtime/xml/XmlElement.h"

#include <QString>

namespace kestrin::maplib {

class TileMap;

/// A snapshot of what a map view shows.
class TileMapState {
public:
    /// What a snapshot holds. A view always has a zoom, a scale and a map type; a record made by hand may
    /// not.
    struct Values {
        LatLng center;
        int zoom = 0;
        int scale = 0;
        QString mapType;
        LatLng upperLeft;
        LatLng lowerRight;
        int width = 0;
        int height = 0;
    };

    explicit TileMapState(const TileMap& map);
    explicit TileMapState(Values values) : _values(std::move(values)) {}

    const LatLng& center() const { return _values.center; }
    int zoom() const { return _values.zoom; }
    int scale() const { return _values.scale; }
    const QString& mapType() const { return _values.mapType; }
    const LatLng& upperLeft() const { return _values.upperLeft; }
    const LatLng& lowerRight() const { return _values.lowerRight; }
    int width() const { return _values.width; }
    int height() const { return _values.height; }

    /// A new "mapState" element, without the numbers that are 0 and without an empty map type. A multiplier
    /// above 0 adds that many times the size to the size written.
    XmlElement toXML(double multiplier = 1) const;

private:
    Values _values;
};

} // namespace kestrin::maplib
