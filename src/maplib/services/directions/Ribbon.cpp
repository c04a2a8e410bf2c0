/*
 * Keeps a map line in the client's route style and, if it has an owning collection, puts it in or
 * takes it out as its visibility flag says. New points first bring the line up to the current
 * style, then replace its shape, then settle its membership. The same collection also receives the
 * draggable points for the route's locations.
 */
#include "maplib/services/directions/Ribbon.h"

#include "maplib/services/PositionXml.h"
#include "maplib/services/directions/DirectionsPoint.h"
#include "maplib/services/directions/RouteAnswer.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/pois/ImageMapIcon.h"

namespace kestrin::maplib {

Ribbon::Ribbon(const QString& key, std::shared_ptr<RouteSettings> settings, const LineOverlay* copyFrom)
    : LineOverlay(copyFrom), _settings(std::move(settings))
{
    setKey(key);
    // The client's colour, opacity and width replace those taken over from `copyFrom`.
    updateRibbonProperties(ribbonProperties());
}

void Ribbon::setOwningCollection(const std::shared_ptr<ShapeCollection>& collection)
{
    _owningCollection = collection;
}

void Ribbon::updateRibbon(LatLngCollection points)
{
    updateRibbonProperties(ribbonProperties());
    setShapePoints(std::move(points));
    if (!_owningCollection) {
        return;
    }
    if (_ribbonVisible) {
        _owningCollection->add(sharedAs<Ribbon>());
    } else {
        _owningCollection->remove(sharedAs<Ribbon>());
    }
}

bool Ribbon::updateRibbonShapePoints(const XmlElement& shapePoints, const QString& format)
{
    // Everything is read before the line is touched, so unreadable points leave the old shape in
    // place.
    auto points = readShapePoints(shapePoints, format);
    if (points) {
        updateRibbon(std::move(*points));
    }
    // Moving the points out does not empty the optional, so this still tells whether they were
    // read.
    return points.has_value();
}

// Starts from the line's present style, so settings not named here survive. The line is made
// visible even when its style is unchanged.
void Ribbon::updateRibbonProperties(const RibbonProperties& properties)
{
    // Each setter would draw the whole line again, so the style changes in one step, and only if it differs.
    DrawStyle wanted = style();
    wanted.normal.color = properties.color;
    wanted.normal.colorAlpha = properties.colorAlpha;
    wanted.normal.borderWidth = properties.borderWidth;
    wanted.altStateFlag = false;
    if (wanted != style()) {
        restyle(wanted, true);
    }
    setVisible(true);
}

void Ribbon::updateRibbonStops(const XmlElement& locations)
{
    // With stops hidden, POIs already in the collection stay there.
    if (!_settings->ribbonStopsVisible || !_owningCollection) {
        return;
    }
    _owningCollection->removeAll<Poi>();
    int index = 0;
    for (const XmlElement& location : locations.children("location")) {
        if (const auto position = readPosition(location.child("latLng"))) {
            // An icon shows one POI at a time.
            const auto icon = _settings->viaIcon ? _settings->viaIcon->clone() : nullptr;
            const auto point = std::make_shared<DirectionsPoint>(*position, location, QString(), icon);
            point->setKey(QString::number(index));
            point->setDraggable(true);
            _owningCollection->add(point);
        }
        // Skipped locations count too, so a key remains the location's index: if the second of
        // three has no readable position, the keys are 0 and 2.
        ++index;
    }
}

} // namespace kestrin::maplib
