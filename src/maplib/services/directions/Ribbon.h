#pragma once

#include "maplib/services/directions/RouteSettings.h"
#include "maplib/tilemap/overlays/LineOverlay.h"

namespace kestrin {
class XmlElement;
}

namespace kestrin::maplib {

class ShapeCollection;

/// A line in the style of a client's route: the route itself, one of its legs or the preview of a drag.
class Ribbon : public LineOverlay {
public:
    Ribbon(const QString& key, std::shared_ptr<RouteSettings> settings,
           const LineOverlay* copyFrom = nullptr);

    /// The client's style itself.
    RibbonProperties& ribbonProperties() const { return _settings->ribbonProperties; }
    /// The client's map, whether or not the line is on it.
    TileMap* tileMap() const { return _settings->map.get(); }

    /// A line with an owning collection joins or leaves it at the next `updateRibbon`, as `ribbonVisible`
    /// says.
    void setOwningCollection(const std::shared_ptr<ShapeCollection>& collection);
    bool ribbonVisible() const { return _ribbonVisible; }
    void setRibbonVisible(bool visible) { _ribbonVisible = visible; }

    /// Takes the points and the client's current style.
    void updateRibbon(LatLngCollection points);
    /// The same from a "shapePoints" element. Returns false, and changes nothing, when it cannot be read.
    bool updateRibbonShapePoints(const XmlElement& shapePoints, const QString& format);
    void updateRibbonProperties(const RibbonProperties& properties);
    /// Replaces the POIs of the owning collection by a draggable point for each location.
    void updateRibbonStops(const XmlElement& locations);

private:
    std::shared_ptr<RouteSettings> _settings;
    WeakRef<ShapeCollection> _owningCollection;
    bool _ribbonVisible = true;
};

} // namespace kestrin::maplib
