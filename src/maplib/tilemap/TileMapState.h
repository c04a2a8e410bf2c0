#pragma once

#include "maplib/LatLng.h"
#include "runtime/xml/XmlElement.h"

#include <QString>

namespace kestrin::maplib {

class TileMap;

/// A snapshot of what a map view shows.
class TileMapState {
public:
    explicit TileMapState(const TileMap& map);

    const LatLng& center() const { return _center; }
    int zoom() const { return _zoom; }
    int scale() const { return _scale; }
    const QString& mapType() const { return _mapType; }
    const LatLng& upperLeft() const { return _upperLeft; }
    const LatLng& lowerRight() const { return _lowerRight; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// A new "mapState" element. A multiplier above 0 adds that many times the size to the size written.
    XmlElement toXML(double multiplier = 1) const;

private:
    LatLng _center;
    int _zoom;
    int _scale;
    QString _mapType;
    LatLng _upperLeft;
    LatLng _lowerRight;
    int _width;
    int _height;
};

} // namespace kestrin::maplib
