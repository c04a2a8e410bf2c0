/*
 * Turns a directions answer into a flat list of steps ready for display. Reading walks legs,
 * maneuver lists and steps in document order, and rewrites the picture addresses for the screen's
 * density on the way. The map size is later read back from the rewritten address, with the
 * density's own size as the fallback.
 */
#include "app/directions/Maneuver.h"

#include "app/Presentation.h"
#include "maplib/services/ServiceXml.h"
#include "runtime/Numbers.h"
#include "runtime/platform/Platform.h"

#include <QUrlQuery>

namespace kestrin::app {
namespace {

// Replaces one occurrence only and returns the text unchanged when there is none.
QString replaceFirst(QString text, const QString& before, const QString& after)
{
    const qsizetype index = text.indexOf(before);
    return index < 0 ? text : text.replace(index, before.size(), after);
}

QString adjustIconUrl(const QString& url)
{
    return platform().density == 160 ? url : replaceFirst(url, "_sm.gif", ".gif");
}

/// The size of the maneuver maps that suit the screen's density class.
QSize densityMapSize()
{
    const int density = platform().density;
    return density == 160 ? QSize(300, 220) : density == 240 ? QSize(460, 470) : QSize(600, 500);
}

QString adjustManeuverMapSize(const QString& url)
{
    const QSize size = densityMapSize();
    // Matches this exact size only. An address asking for another size stays as it is, and
    // mapSize() then reports that size.
    return replaceFirst(url, "size=225,160",
                        "size=" + QString::number(size.width()) + ',' + QString::number(size.height()));
}

/// A side of the size parameter of a map address.
std::optional<int> readSide(const QString& text)
{
    const std::optional<double> side = parseNumber(text);
    // Missing, unreadable or below 1 all give none, so 0.5 is refused before it could become a
    // zero side.
    return side && *side >= 1 ? std::optional(toInt(*side)) : std::nullopt;
}

} // namespace

QSize Maneuver::mapSize() const
{
    // Full decoding turns an encoded comma into a plain one, without which the split would find a
    // single part.
    const QStringList sides = QUrlQuery(QUrl(mapUrl)).queryItemValue("size", QUrl::FullyDecoded).split(',');
    const std::optional<int> width = readSide(sides.value(0));
    const std::optional<int> height = readSide(sides.value(1));
    // Exactly two parts are needed: "300,220" is taken, while "300" or "300,220,1" falls back.
    return sides.size() == 2 && width && height ? QSize(*width, *height) : densityMapSize();
}

std::vector<Maneuver> Maneuver::readAll(const XmlElement& answer, maplib::DistanceUnits unit)
{
    std::vector<Maneuver> maneuvers;
    for (const XmlElement& leg : answer.children("route/legs/leg")) {
        for (const XmlElement& list : leg.children("maneuvers")) {
            for (const XmlElement& step : list.children("maneuver")) {
                // The size is read before the step is appended, so the first gets 1 and numbering
                // runs on across legs.
                maneuvers.push_back({.number = int(maneuvers.size()) + 1,
                                     .text = maplib::serviceText(step.child("narrative")),
                                     .iconUrl = adjustIconUrl(step.textAt("iconUrl")),
                                     .mapUrl = adjustManeuverMapSize(step.textAt("mapUrl")),
                                     .distance = formatDistance(step.numberAt("distance").value_or(0), unit),
                                     .time = maplib::serviceText(step.child("formattedTime"))});
            }
        }
    }
    return maneuvers;
}

} // namespace kestrin::app
