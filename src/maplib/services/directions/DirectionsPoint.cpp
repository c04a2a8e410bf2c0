/*
 * Builds the map point for one location of a route: its icon, its label and, for a stop with the
 * standard pin, the texts of its info window and rollover. The location's type and whether the
 * caller gave an icon decide the look. `stopLabel()` works out a label from a stop's index.
 */
#include "maplib/services/directions/DirectionsPoint.h"

#include "maplib/Config.h"
#include "maplib/services/ServiceXml.h"
#include "maplib/services/directions/DirectionsConstants.h"
#include "maplib/services/directions/ViaMapIcon.h"
#include "maplib/tilemap/pois/MapIconText.h"
#include "maplib/tilemap/pois/PinMapIcon.h"
#include "runtime/text/SimpleHtml.h"

namespace kestrin::maplib {

namespace {

using namespace DirectionsConstants;

constexpr double VIA_ICON_WIDTH = 10;

/// The separator stands only between two texts that are both there.
QString joined(const QString& first, const QString& separator, const QString& second)
{
    return first.isEmpty() || second.isEmpty() ? first + second : first + separator + second;
}

// Springfield, IL and 62701 give "Springfield, IL 62701"; without the town it is "IL 62701". With
// all three missing, label B gives "Location B". The result is already HTML-escaped.
QString stopTitle(const XmlElement& location, const QString& label)
{
    const QString town =
        joined(serviceText(location.child("adminArea5")), ", ", serviceText(location.child("adminArea3")));
    const QString title = joined(town, " ", serviceText(location.child("postalCode")));
    return escapeHtml(title.isEmpty() ? joined("Location", " ", label) : title);
}

} // namespace

DirectionsPoint::DirectionsPoint(const LatLng& position, const XmlElement& location, const QString& label,
                                 const std::shared_ptr<MapIcon>& icon)
    : Poi(position, icon), _type(location.textAt("type"))
{
    // A stop with an icon from the caller keeps it and gets none of the texts, whereas a via
    // point's icon is always replaced.
    if (_type == LOCATION_TYPE_STOP && !icon) {
        showAsStop(location, label);
    } else if (_type == LOCATION_TYPE_VIA) {
        setIcon(std::make_shared<ViaMapIcon>(VIA_ICON_WIDTH));
    }
    // This has to follow the choice of icon, because the text is added to that icon and takes its
    // size.
    if (!label.isEmpty()) {
        MapIcon& shown = *Poi::icon();
        _mapIconText = shown.addNew<MapIconText>(label, shown.width(), shown.height());
    }
}

void DirectionsPoint::showAsStop(const XmlElement& location, const QString& label)
{
    const auto pin = std::make_shared<PinMapIcon>();
    pin->setUseInnerCircle(false);
    setIcon(pin);

    const QString title = stopTitle(location, label);
    setInfoWindowTitleText(title);
    // Only the street is escaped here, as escaping the title again would turn its &amp; into
    // &amp;amp;.
    setInfoContent(joined(escapeHtml(serviceText(location.child("street"))), "\n", title));
    if (!Config::IS_MOBILE) {
        setRolloverContent(title);
    }
}

// The index counts from 0 and must not be negative. With letters, 0 gives "A" and 50 is past the
// table and gives no label; with numbers, 0 gives "1".
QString stopLabel(const QString& stopTextType, int stopIndex)
{
    if (stopTextType == STOP_TEXT_LETTERS && stopIndex < std::ssize(STOP_LETTERS_ARRAY)) {
        return STOP_LETTERS_ARRAY.at(stopIndex);
    }
    return stopTextType == STOP_TEXT_NUMBERS ? QString::number(stopIndex + 1) : QString();
}

} // namespace kestrin::maplib
