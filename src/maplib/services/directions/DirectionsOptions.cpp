/*
 * Writes the options as the XML element that goes into a request. Most values are compared with
 * those of a default-constructed `DirectionsOptions` and written only if they differ. Projection,
 * shape format and generalization are always written.
 */
#include "maplib/services/directions/DirectionsOptions.h"

#include <QStringList>

namespace kestrin::maplib {

namespace {

// Writes the ids as one comma-separated text, so 12 and 34 become "12,34". An empty list adds no
// element.
void appendLinkIds(XmlElement& options, std::string_view name, const std::vector<qint64>& linkIds)
{
    QStringList texts;
    for (const qint64 id : linkIds) {
        texts << QString::number(id);
    }
    if (!texts.isEmpty()) {
        options.appendText(name, texts.join(','));
    }
}

} // namespace

XmlElement DirectionsOptions::toXML() const
{
    // The reference for what may be left out. With the unit at "m" no element is written, with "k"
    // there is one. A new default in the struct therefore also changes what requests omit, and has
    // to agree with what the service assumes.
    const DirectionsOptions defaults;
    XmlElement options = XmlElement::create("options");
    const auto appendChangedText = [&](std::string_view name, QString DirectionsOptions::*text) {
        if (this->*text != defaults.*text) {
            options.appendText(name, this->*text);
        }
    };
    const auto appendChangedFlag = [&](std::string_view name, bool DirectionsOptions::*flag) {
        if (this->*flag != defaults.*flag) {
            options.appendFlag(name, this->*flag);
        }
    };

    options.appendText("projection", projection());
    appendChangedText("unit", &DirectionsOptions::distanceUnit);
    appendChangedText("routeType", &DirectionsOptions::routeType);
    appendChangedText("narrativeType", &DirectionsOptions::narrativeType);
    appendChangedFlag("stateBoundaryDisplay", &DirectionsOptions::stateBoundaryDisplay);
    appendChangedFlag("countryBoundaryDisplay", &DirectionsOptions::countryBoundaryDisplay);
    // An empty locale differs from the default and would otherwise be written as a change.
    if (!locale.isEmpty()) {
        appendChangedText("locale", &DirectionsOptions::locale);
    }
    appendChangedFlag("sideOfStreetDisplay", &DirectionsOptions::sideOfStreetDisplay);
    appendChangedFlag("destinationManeuverDisplay", &DirectionsOptions::destinationManeuverDisplay);
    if (maxLinkId != 0) {
        options.appendNumber("maxLinkId", maxLinkId);
    }
    options.appendText("shapeFormat", shapeFormat);
    options.appendNumber("generalize", generalize);
    // The list element is made only when there is something to put in it, with one child for each
    // feature in the given order.
    if (!avoids.empty()) {
        XmlElement list = options.append("avoids");
        for (const QString& feature : avoids) {
            list.appendText("avoid", feature);
        }
    }
    appendChangedFlag("allToAll", &DirectionsOptions::allToAll);
    appendLinkIds(options, "mustAvoidLinkIds", mustAvoidLinkIds);
    appendLinkIds(options, "tryAvoidLinkIds", tryAvoidLinkIds);
    return options;
}

} // namespace kestrin::maplib
