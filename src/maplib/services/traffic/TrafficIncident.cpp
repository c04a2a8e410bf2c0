#include "maplib/services/traffic/TrafficIncident.h"

#include "maplib/Config.h"
#include "maplib/services/PositionXml.h"
#include "maplib/services/traffic/TrafficPoiConfig.h"
#include "maplib/services/traffic/TrafficRecordParts.h"
#include "maplib/tilemap/pois/ImageMapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "maplib/util/DateUtil.h"
#include "runtime/Error.h"
#include "runtime/platform/Platform.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Clock.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr double ICON_SIZE = 29;
constexpr double MOBILE_WINDOW_WIDTH = 250;
constexpr double MOBILE_CLOSE_BUTTON_WIDTH = 40;
constexpr int LINK_ZOOM = 15;

std::optional<QDateTime> readTime(const XmlElement& element)
{
    try {
        return DateUtil::parseW3CDTF(element.text());
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// In local time, such as "Mar 7 2026 at 3:05 PM" or "Today at 3:05 PM".
QString timeText(const std::optional<QDateTime>& time)
{
    if (!time) {
        return {};
    }
    const QDateTime local = time->toLocalTime();
    const bool isToday = local.date() == QDateTime::fromMSecsSinceEpoch(platform().clock->wallTime()).date();
    return QLocale::c().toString(local, isToday ? "'Today at' h:mm AP" : "MMM d yyyy 'at' h:mm AP");
}

/// Room for a window's bold title and for the half of the close button that lies beside it.
double mobileWidthFor(const QString& title)
{
    TextField field;
    field.setAutoSize(TextField::AutoSize::Left);
    field.setHtmlText("<b>" + title + "</b>");
    return std::ceil(field.width() + MOBILE_CLOSE_BUTTON_WIDTH / 2);
}

/// An empty value for an index outside the list.
template <class Value>
Value entryAt(const std::vector<Value>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : Value();
}

/// The windows of one kind of incident share one title text, as an answer can hold thousands of them.
QString titleFor(const QString& kind)
{
    static QHash<QString, QString> titles;
    QString& title = titles[kind];
    if (title.isNull()) {
        title = "<font color='#51214D' size='16'>" + kind + " - Expect Some Delays</font>";
    }
    return title;
}

/// Makes the text of an incident's window. Only the description is held until the window opens, since most
/// windows never do; the times are told as they read when the POI was made.
auto contentOf(const TrafficIncident& incident)
{
    // Held apart, as only a desktop window tells them.
    std::shared_ptr<const std::pair<QString, QString>> times;
    if (!Config::IS_MOBILE) {
        times = std::make_shared<const std::pair<QString, QString>>(timeText(incident.startTime()),
                                                                    timeText(incident.endTime()));
    }
    return [description = incident.fullDesc().value_or(""), times] {
        QString html = "<font color='#000000' size='12' face='Arial'>" + escapeHtml(description);
        if (times) {
            html += "<br/><br/><b>Start: </b> " + times->first + "<br/><b>End Expected: </b>" +
                    times->second +
                    "<br/>(All times estimated)</font><br/>"
                    "<br/><font face='Arial' color='#037ECC'><a href='event:zoom'>Zoom</a></font>";
        }
        return html;
    };
}

} // namespace

TrafficIncident::TrafficIncident(const XmlElement& record, SharedTexts& texts)
    : _type(readCode(record, "type")),
      _severity(readCode(record, "severity")),
      _eventCode(readCode(record, "eventCode"))
{
    keep(ID, readVerbatim(record, "id"), _id);
    keep(POSITION, readPosition(record), _latLng);
    keep(START_TIME, readTime(record.child("startTime")), _startTime);
    keep(END_TIME, readTime(record.child("endTime")), _endTime);
    keep(SHORT_DESC, readText(record, "shortDesc", texts), _shortDesc);
    keep(FULL_DESC, readText(record, "fullDesc", texts), _fullDesc);
    keep(ICON_URL, readVerbatim(record, "iconURL", texts), _iconURL);
}

const std::shared_ptr<Poi>& TrafficIncident::poi(TrafficPoiConfig* config)
{
    if (!_poi && (_present & POSITION) != 0) {
        TrafficPoiConfig defaults;
        _poi = buildPoi(_latLng, config ? *config : defaults);
    }
    return _poi;
}

std::shared_ptr<Poi> TrafficIncident::buildPoi(const LatLng& position, TrafficPoiConfig& config) const
{
    auto poi = buildIconOf(position, config);
    if (Config::IS_MOBILE) {
        config.maxInfoWindowWidth = MOBILE_WINDOW_WIDTH;
        poi->setMaxInfoWindowWidth(MOBILE_WINDOW_WIDTH - MOBILE_CLOSE_BUTTON_WIDTH);
    } else {
        poi->setRolloverContent(escapeHtml(_shortDesc));
        poi->setMaxInfoWindowWidth(config.maxInfoWindowWidth);
    }
    const QString title = titleFor(entryAt(config.typeText, _type));
    poi->setInfoWindowTitleText(title);
    // A window takes the width of its content, and cuts a title that is wider.
    const auto width = [title, desktopWidth = config.maxInfoWindowWidth] {
        return Config::IS_MOBILE ? mobileWidthFor(title) : desktopWidth;
    };
    poi->setInfoContent(windowText(contentOf(*this), width, *poi, LINK_ZOOM));
    return poi;
}

std::shared_ptr<Poi> TrafficIncident::buildIconOf(const LatLng& position,
                                                  const TrafficPoiConfig& config) const
{
    const auto& icons = _type == TYPE_CONSTRUCTION ? config.constructionIcons : config.incidentIcons;
    if (const auto configured = entryAt(icons, _severity)) {
        return std::make_shared<Poi>(position, configured->clone());
    }
    // The service's picture is asked for when the POI first comes near the view.
    return std::make_shared<Poi>(position, Poi::IconMaker([url = _iconURL] {
                                     auto icon = std::make_shared<ImageMapIcon>();
                                     icon->setImageURL(url, ICON_SIZE, ICON_SIZE);
                                     return icon;
                                 }));
}

} // namespace kestrin::maplib
