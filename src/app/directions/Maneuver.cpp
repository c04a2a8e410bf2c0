#include "app/directions/Maneuver.h"

#include "app/Presentation.h"
#include "runtime/platform/Platform.h"

namespace kestrin::app {
namespace {

QString replaceFirst(QString text, const QString& before, const QString& after)
{
    const qsizetype index = text.indexOf(before);
    return index < 0 ? text : text.replace(index, before.size(), after);
}

QString adjustIconUrl(const QString& url)
{
    return platform().density == 160 ? url : replaceFirst(url, "_sm.gif", ".gif");
}

QString adjustManeuverMapSize(const QString& url)
{
    const int density = platform().density;
    return replaceFirst(url, "size=225,160",
                        density == 160   ? "size=300,220"
                        : density == 240 ? "size=460,470"
                                         : "size=600,500");
}

} // namespace

std::vector<Maneuver> Maneuver::readAll(const XmlElement& answer, maplib::DistanceUnits unit)
{
    std::vector<Maneuver> maneuvers;
    for (const XmlElement& leg : answer.children("route/legs/leg")) {
        for (const XmlElement& list : leg.children("maneuvers")) {
            for (const XmlElement& step : list.children("maneuver")) {
                maneuvers.push_back({.number = int(maneuvers.size()) + 1,
                                     .text = step.textAt("narrative"),
                                     .iconUrl = adjustIconUrl(step.textAt("iconUrl")),
                                     .mapUrl = adjustManeuverMapSize(step.textAt("mapUrl")),
                                     .distance = formatDistance(step.numberAt("distance").value_or(0), unit),
                                     .time = step.textAt("formattedTime")});
            }
        }
    }
    return maneuvers;
}

} // namespace kestrin::app
