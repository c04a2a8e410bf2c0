/*
 * Reads one market record into fields and turns those, on demand, into a POI whose texts link to a
 * closer view of the map. The constructor does all the reading; poi() builds from the stored
 * fields and keeps the result until clearPoi(). A desktop build puts the link in both the rollover
 * and the info window, a mobile build in the info window alone.
 */
#include "maplib/services/traffic/TrafficMarket.h"

#include "maplib/Config.h"
#include "maplib/services/PositionXml.h"
#include "maplib/services/traffic/TrafficMarketIcon.h"
#include "maplib/services/traffic/TrafficRecordParts.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/text/SimpleHtml.h"

namespace kestrin::maplib {

namespace {

constexpr double TRAFFIC_LIGHT_WIDTH = 15;
constexpr double TEXT_WIDTH = 200;

constexpr const char* MOBILE_LINK =
    "<font face='Arial' color='#037ECC' size='16'><b><a href='event:zoom'>View Traffic</a></b></font>";
constexpr const char* DESKTOP_LINK =
    "<font face='Arial' color='#000000'>Please </font>"
    "<font face='Arial' color='#037ECC'><a href='event:zoom'>click here</a></font>"
    "<font face='Arial' color='#000000'> to view traffic conditions.</font>";

/// A coordinate that is missing reads as 0.
std::optional<LatLng> readCorner(const XmlElement& corner)
{
    const auto coordinate = [](const XmlElement& element) { return element ? element.number() : 0.0; };
    return LatLng::checked(coordinate(corner.child("lat")), coordinate(corner.child("lng")));
}

std::optional<RectLL> readMarketBox(const XmlElement& box)
{
    const auto ul = readCorner(box.child("ul"));
    const auto lr = readCorner(box.child("lr"));
    // The box itself is tested too, because an absent one would still yield two corners at 0, 0
    // through readCorner.
    return box && ul && lr ? std::optional(RectLL(*ul, *lr)) : std::nullopt;
}

} // namespace

TrafficMarket::TrafficMarket(const XmlElement& record, SharedTexts& texts)
    : _city(readText(record, "city", texts)),
      _state(readText(record, "state", texts)),
      _latLng(readPosition(record)),
      _boundingBox(readMarketBox(record.child("boundingBox"))),
      _iconURL(readVerbatim(record, "iconURL", texts)),
      _zoom(readCode(record, "zoom"))
{
}

const std::shared_ptr<Poi>& TrafficMarket::poi(const MapIcon* icon)
{
    // The icon counts only for the call that builds the POI. Later calls return that POI whatever
    // icon they bring, until clearPoi().
    if (!_poi && _latLng) {
        _poi = buildPoi(*_latLng, icon);
    }
    return _poi;
}

std::shared_ptr<Poi> TrafficMarket::buildPoi(const LatLng& position, const MapIcon* icon) const
{
    // The traffic light is drawn only for a market that comes near the view.
    auto poi =
        icon ? std::make_shared<Poi>(position, icon->clone())
             : std::make_shared<Poi>(position, Poi::IconMaker([] {
                                         return std::make_shared<TrafficMarketIcon>(TRAFFIC_LIGHT_WIDTH);
                                     }));
    // Both names come from the service and end up inside HTML, hence the escaping. Without a city
    // the text begins with the comma, as in ", CO".
    const QString place = escapeHtml(_city.value_or("") + ", " + _state.value_or(""));
    if (!Config::IS_MOBILE) {
        const QString heading =
            "<font face='Arial' color='#000000' size='16'><b>" + place + "</b></font><br/>";
        poi->setRolloverContent(buildLinkText(heading + DESKTOP_LINK, *poi));
    }
    poi->setInfoWindowTitleText("<font face='Arial' color='#000000' size='14' weight='bold'>" + place +
                                "</font>");
    // Every market's window says the same, so all share one text.
    static const QString mobileLink = MOBILE_LINK;
    static const QString desktopLink = DESKTOP_LINK;
    poi->setInfoContent(buildLinkText(Config::IS_MOBILE ? mobileLink : desktopLink, *poi));
    return poi;
}

WindowContent TrafficMarket::buildLinkText(const QString& html, Poi& poi) const
{
    // The record's zoom only decides whether the link works, and 0 counts as present. The level
    // that the link goes to is the configured one.
    return windowText([html] { return html; }, [] { return TEXT_WIDTH; }, poi,
                      _zoom >= 0 ? std::optional(Config::MIN_TRAFFIC_FLOW_ZOOM_LEVEL) : std::nullopt);
}

} // namespace kestrin::maplib
