/*
 * Builds the credit line from coverage answers for the map type on show. The constructor
 * subscribes the object to its own events, so the base class's update() leads to
 * onCopyrightSuccess, which stores the credits, and then to setCopyrights, which can redraw from
 * them without a new request.
 */
#include "maplib/services/copyright/ZVCopyright.h"

#include "maplib/Config.h"
#include "maplib/services/ServiceXml.h"
#include "maplib/services/copyright/CopyrightEvent.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/text/SimpleHtml.h"

namespace kestrin::maplib {

namespace {

QString signAndYear()
{
    return "©" + Config::COPYRIGHT_YEAR + ' ';
}

QString platformCredit()
{
    return signAndYear() + "Zelvan";
}

QStringList creditsOf(const XmlElement& mapType)
{
    QStringList credits;
    for (const XmlElement& layer : mapType.children("layers/layer")) {
        for (const XmlElement& group : layer.children("copyrights")) {
            for (const XmlElement& credit : group.children("copyright")) {
                // A credit without a "text" child is left out; the same text under two layers is
                // listed twice.
                if (const XmlElement text = credit.child("text")) {
                    credits << serviceText(text);
                }
            }
        }
    }
    return credits;
}

} // namespace

ZVCopyright::ZVCopyright(TileMap& map) : Copyright(map)
{
    addEventListener(CopyrightEvent::COPYRIGHT_SUCCESS, this, &ZVCopyright::onCopyrightSuccess);
    addEventListener(CopyrightEvent::COPYRIGHT_ERROR, this, &ZVCopyright::onCopyrightError);
}

void ZVCopyright::setCopyrights()
{
    if (!map()) {
        return;
    }
    QString line = platformCredit();
    // value(0) also works on an empty list, giving an empty string, so the line then ends after
    // the platform's credit.
    if (!_credits.value(0).isEmpty()) {
        line += " - Portions  ";
        if (map()->tileProvider() == Constants::TILE_PROVIDER_ZV) {
            line += signAndYear();
        }
    }
    QStringList credits;
    for (const QString& credit : std::as_const(_credits)) {
        credits << creditAsHtml(credit);
    }
    showLine(line + credits.join(", "));
}

void ZVCopyright::onCopyrightSuccess(const CopyrightEvent& event)
{
    if (!map()) {
        return;
    }
    const QString& mapType = map()->mapType();
    _overSatellite = mapType == Constants::MAP_TYPE_SAT || mapType == Constants::MAP_TYPE_HYB;
    // Satellite and hybrid views have an element of their own; every other type is read from the
    // plain map's.
    _credits = creditsOf(event.xml.child((_overSatellite ? mapType : Constants::MAP_TYPE_MAP).toStdString()));
    setCopyrights();
}

void ZVCopyright::onCopyrightError()
{
    showLine(platformCredit());
}

QString ZVCopyright::creditAsHtml(QString credit) const
{
    // remove changes this by-value copy, so quotes vanish from the ordinary credits too, before
    // they are escaped.
    if (credit.remove('"') != "OpenStreetMap and contributors, CC-BY-SA") {
        return escapeHtml(credit);
    }
    return styledLink("OpenStreetMap", Config::COPYRIGHT_URL_OSM) +
           styledText(" and contributors, ", _overSatellite ? "#FFFFFF" : "#000000") +
           styledLink("CC-BY-SA", Config::COPYRIGHT_URL_CC);
}

} // namespace kestrin::maplib
