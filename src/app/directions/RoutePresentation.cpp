/*
 * Applies the app's settings to a directions client and adapts the pins of a finished route to the
 * screen. The options have to be set before a route is requested to affect it, while the pin
 * changes need a ribbon and do nothing without one.
 */
#include "app/directions/RoutePresentation.h"

#include "app/Presentation.h"
#include "app/Settings.h"
#include "maplib/services/directions/Directions.h"
#include "maplib/services/directions/DirectionsPoint.h"
#include "maplib/services/directions/RouteRibbon.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/MapIconText.h"

#include <QMap>

namespace kestrin::app {

using namespace maplib;

void setDirectionsOptions(const Settings& settings, Directions& client)
{
    static const QMap<QString, QString> LOCALES{
        {"English", "en_US"}, {"Spanish", "es_ES"}, {"German", "de_DE"}};

    DirectionsOptions& options = client.options();
    options.routeType = settings.directionsType;
    options.setUnit(settings.distanceUnit == DistanceUnits::MILES ? DirectionsConstants::UNIT_MILES
                                                                  : DirectionsConstants::UNIT_KILOMETERS);
    options.locale = LOCALES.value(settings.directionsLanguage, options.locale);

    // A reference into the client's properties: the assignment below writes straight through, and
    // the present colour doubles as the fallback for an unknown name.
    QRgb& color = client.ribbonProperties().color;
    color = colorNamed(settings.directionsRibbonColor, color);
    client.setStopTextType(settings.directionsPoiText);
}

void makeHighResChanges(const Directions& client)
{
    if (!client.ribbon()) {
        return;
    }
    for (const auto& point : client.ribbon()->points()) {
        MapIcon& icon = *point->icon();
        const double width = icon.width();
        widenPinForDensity(*point);
        // A label is rebuilt only if widening really changed the icon's width. The old one leaves
        // the icon first, so that two labels don't overlap.
        if (const auto label = point->mapIconText(); label && icon.width() != width) {
            label->removeFromParent();
            point->setMapIconText(icon.addNew<MapIconText>(label->text(), icon.width(), icon.height()));
        }
    }
}

} // namespace kestrin::app
