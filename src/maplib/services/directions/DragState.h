#pragma once

#include "maplib/services/directions/RouteLocations.h"
#include "runtime/Trackable.h"

namespace kestrin::maplib {

class DirectionsPoint;
class DragRibbon;

/// What is known about one drag of a route, from its start until the next drag starts.
struct DragState {
    /// The dragged location, at the latest position of the pointer.
    DragLocation location;
    /// Whether that position has changed since the last drag request.
    bool poiMoved = false;

    /// The leg line that is being dragged.
    WeakRef<DragRibbon> ribbon;
    /// The point that is being dragged, and where it started.
    WeakRef<DirectionsPoint> draggingPoi;
    LatLng poiStartLatLng;

    /// The last drag answer with a good status; null before the first.
    XmlElement dragResponse;

    /// The locations of that answer.
    RouteStops getLocations() const
    {
        const std::vector<XmlElement> locations = dragResponse.child("route/locations").children();
        return {locations.begin(), locations.end()};
    }
};

} // namespace kestrin::maplib
