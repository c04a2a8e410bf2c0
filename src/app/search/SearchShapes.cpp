/*
 * Turns search items and settings into map shapes, and puts shapes on the map. The functions that
 * make shapes never touch the map; showOnMap() is the separate step that replaces what it holds.
 * Result pins, address pins and the single location pin all come from makePin(), while the star
 * and the circle mark the origin. Texts from the service are escaped before they enter a window.
 */
#include "app/search/SearchShapes.h"

#include "app/KestrinMobileApp.h"
#include "app/Presentation.h"
#include "app/search/SearchItem.h"
#include "maplib/mobility/TextUtil.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/overlays/CircleOverlay.h"
#include "maplib/tilemap/pois/Poi.h"
#include "maplib/tilemap/pois/StarMapIcon.h"
#include "runtime/Numbers.h"
#include "runtime/text/TextField.h"

namespace kestrin::app {

using namespace maplib;

namespace {

constexpr int STAR_WIDTH = 15;
constexpr QRgb STAR_COLOR = 0x00FF00;
/// Holds both coordinates on one line.
constexpr double POSITION_TEXT_WIDTH = 200;
constexpr int WIDEST_ZOOM = 2;
constexpr int CLOSEST_ZOOM = 16;

// Escapes the text itself, so callers pass it raw: an "&" escaped beforehand would show as
// "&amp;". Breaks that belong outside the font element are appended to the returned string.
QString inWindowFont(const QString& plainText)
{
    return "<font face='Arial' color='#000000' size='12'>" + escapeHtml(plainText) + "</font>";
}

std::shared_ptr<Poi> makePin(const LatLng& position, WindowContent content)
{
    auto pin = std::make_shared<Poi>(position);
    widenPinForDensity(*pin);
    pin->setInfoContent(std::move(content));
    return pin;
}

std::shared_ptr<Poi> makeResultPoi(const LatLng& position, const SearchResult& place, DistanceUnits unit)
{
    // The labels stay when a value is missing: without a distance the text ends in "Distance: ".
    const QString details = place.field("Address") + "\n" + place.field("City") + ", " +
                            place.field("State") + " " + place.field("ZIP") +
                            "\n\nPhone: " + TextUtil::formatPhone(place.field("Phone")) +
                            "\n\nDistance: " + (place.distance ? formatDistance(*place.distance, unit) : "");
    auto pin =
        makePin(position, QString(inWindowFont(details) + (unit == DistanceUnits::MILES ? "\n" : "\n\n")));
    pin->setInfoWindowTitleText(escapeHtml(place.field("N")));
    return pin;
}

std::shared_ptr<Poi> makeAddressPin(const LatLng& position)
{
    // The text field is built when the window is shown, after this call has returned. The position
    // is therefore captured by value, as a reference could outlive the search item that it points
    // into.
    return makePin(position, WindowContent::madeWhenShown([position] {
                       auto text = std::make_shared<TextField>();
                       text->setAutoSize(TextField::AutoSize::Left);
                       text->setWordWrap(true);
                       text->setWidth(POSITION_TEXT_WIDTH);
                       text->setHtmlText(inWindowFont("LatLng: " + formatNumber(position.lat()) + ", " +
                                                      formatNumber(position.lng())) +
                                         "\n\n");
                       return text;
                   }));
}

std::shared_ptr<Poi> makeStar(const LatLng& origin)
{
    auto star = std::make_shared<Poi>(origin, std::make_shared<StarMapIcon>(STAR_WIDTH, STAR_COLOR));
    star->setInfoWindowTitleText("Search Origin");
    star->setInfoContent("");
    return star;
}

std::shared_ptr<CircleOverlay> makeCircle(const LatLng& origin, double radius, const Settings& settings)
{
    auto circle = std::make_shared<CircleOverlay>();
    // One colour serves fill and border, but the opacity setting goes to the fill alone.
    const QRgb color = colorNamed(settings.searchOverlayColor);
    circle->setFillColor(color);
    circle->setBorderColor(color);
    circle->setFillColorAlpha(settings.searchOverlayAlpha);
    circle->setShapePoints({origin});
    circle->setRadius(radius);
    // The radius is read in the unit of the settings, so callers must pass it in that unit.
    circle->setRadiusUnit(settings.distanceUnit);
    return circle;
}

} // namespace

// With both settings off the list is empty.
Shapes makeOriginShapes(const LatLng& origin, double radius, const Settings& settings)
{
    Shapes shapes;
    if (settings.searchShowOrigin) {
        shapes.push_back(makeStar(origin));
    }
    if (settings.searchShowOverlay) {
        shapes.push_back(makeCircle(origin, radius, settings));
    }
    return shapes;
}

// Pins keep the order of the items but not their indexes: if the second of three items has no
// position, the pin at index 1 belongs to the third item.
Shapes makeResultPins(const std::vector<SearchItem>& items)
{
    Shapes pins;
    for (const SearchItem& item : items) {
        if (const auto& position = item.latLng()) {
            // The distance is written in the unit of the item's own search, which the settings may
            // no longer hold.
            pins.push_back(item.result() ? makeResultPoi(*position, *item.result(), item.unit())
                                         : makeAddressPin(*position));
        }
    }
    return pins;
}

Shapes makeLocationPin(const SearchItem& item)
{
    const auto& position = item.latLng();
    if (!position) {
        return {};
    }
    // A place shows its address here and a looked-up address its coordinates, both without the
    // font element of the result pins.
    const auto pin = makePin(
        *position, escapeHtml(item.result() ? item.addressText() : "LatLng: " + position->toString()));
    pin->setInfoWindowTitleText(escapeHtml(item.name()));
    return {pin};
}

void showOnMap(KestrinMobileApp& app, const Shapes& shapes)
{
    app.removeShapesFromMap();
    // Clearing the map empties its collection, so each showing gets a new one.
    const auto collection = std::make_shared<ShapeCollection>("searchShapeCollection");
    collection->add(shapes);
    app.map()->addShapeCollection(collection);
    // Comes last, since the fit needs the shapes on the map.
    app.map()->bestFit(false, WIDEST_ZOOM, CLOSEST_ZOOM);
}

} // namespace kestrin::app
