/*
 * Recovers the POI from the event's target by a checked cast.
 */
#include "maplib/tilemap/pois/PoiEvent.h"

#include "maplib/tilemap/pois/Poi.h"

namespace kestrin::maplib {

Poi* PoiEvent::poi() const
{
    return dynamic_cast<Poi*>(target());
}

} // namespace kestrin::maplib
