/*
 * Turns a search result or a geocoder candidate into the texts of a results row and its links.
 * Only the first constructor fills _result, and its absence marks an address, for which field(),
 * addressText() and the distance texts come out empty. The longer texts are put together from the
 * shorter ones.
 */
#include "app/search/SearchItem.h"

#include "app/Presentation.h"
#include "maplib/services/geocode/GeocoderLocation.h"
#include "runtime/Numbers.h"
#include "runtime/net/Url.h"

#include <QRegularExpression>
#include <QUrl>

namespace kestrin::app {

using namespace maplib;

namespace {

QString nameOf(const GeocoderLocation& candidate)
{
    // Where the service puts an address of which it knows only the country.
    if (candidate.displayLatLng == LatLng(39.527596, -99.141968)) {
        return "Center of Unites States";
    }
    return candidate.city().value_or("") + ", " + candidate.state().value_or("") + " - " +
           candidate.county().value_or("");
}

} // namespace

// _result is declared before the other members and so is set first; field() reads it while they
// are initialised.
SearchItem::SearchItem(SearchResult result, DistanceUnits unit)
    : _result(std::move(result)),
      _unit(unit),
      _name(_result->name.value_or(field("N"))),
      _street(field("Address")),
      _latLng(LatLng::checked(parseNumber(field("Lat")), parseNumber(field("Lng"))))
{
}

SearchItem::SearchItem(const GeocoderLocation& candidate)
    : _name(nameOf(candidate)), _street(candidate.street.value_or("")), _latLng(candidate.displayLatLng)
{
}

QString SearchItem::addressText() const
{
    if (!_result) {
        return {};
    }
    return (_street.isEmpty() ? "" : _street + "\n") + _result->cityLine();
}

QString SearchItem::distanceText() const
{
    const double distance = _result ? _result->distance.value_or(0) : 0;
    // A distance of exactly 0 counts as none.
    return distance == 0 ? QString() : formatDistance(distance, _unit);
}

QString SearchItem::distanceLine() const
{
    const QString distance = distanceText();
    return distance.isEmpty() ? distance : "\n" + distance + " from search location";
}

QString SearchItem::directionsText() const
{
    if (const QString address = addressText(); !address.isEmpty()) {
        return QString(address).replace('\n', ' ');
    }
    // Reached by every address, and by a place without street and city line.
    return _latLng ? "latlng " + _latLng->toString() : QString();
}

QString SearchItem::phoneLink() const
{
    // Plus signs and brackets stay as they are, while a space becomes %20.
    return "tel:" + QUrl::toPercentEncoding(phone(), "+()");
}

QString SearchItem::emailLink() const
{
    // RFC 6068 wants every line break as a carriage return and a line feed.
    static const QRegularExpression LINE_BREAK("\r\n?|\n");
    // The pattern takes a carriage return with its line feed as one break, so a text that already
    // has both is not given two.
    const QString body =
        QString(_name + "\n" + addressText() + "\n\n" + distanceLine()).replace(LINE_BREAK, "\r\n");
    return "mailto:?subject=" + percentEncode("Location Information") + "&body=" + percentEncode(body);
}

} // namespace kestrin::app
