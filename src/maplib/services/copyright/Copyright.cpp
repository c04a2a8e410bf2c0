#include "maplib/services/copyright/Copyright.h"

#include "maplib/Config.h"
#include "maplib/services/copyright/CopyrightEvent.h"
#include "maplib/tilemap/CursorManager.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/TileMapState.h"
#include "maplib/util/UrlUtil.h"
#include "runtime/Numbers.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/net/Url.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

constexpr int FADE_STEPS = 10;
constexpr double FADE_STEP_TIME = 1000;
constexpr double RIGHT_MARGIN = 8;
const QString LINK_COLOR = "#00AAE7";

/// The closer the view, the more exactly its corners are sent.
int decimalsAt(int zoom)
{
    // Zoom levels up to 5 get whole degrees, 6 to 8 one decimal, 9 to 11 two and 12 upwards three;
    // levels outside the configured range also get two.
    if (zoom >= Config::MIN_MAP_ZOOM_LEVEL && zoom <= 8) {
        return zoom <= 5 ? 0 : 1;
    }
    return zoom >= 12 && zoom <= Config::MAX_MAP_ZOOM_LEVEL ? 3 : 2;
}

/// West, south, east and north.
QString edgesOf(const TileMapState& view)
{
    const int decimals = decimalsAt(view.zoom());
    const double scale = std::pow(10, decimals);
    QStringList edges;
    for (const double edge :
         {view.upperLeft().lng(), view.lowerRight().lat(), view.lowerRight().lng(), view.upperLeft().lat()}) {
        // Rounds at the chosen scale: at zoom 7 an edge of -104.98 becomes -1049.8, then -1050,
        // and ends as -105.
        edges << formatFixed(std::round(edge * scale) / scale, decimals);
    }
    return edges.join(',');
}

QString coverageUrl(const TileMapState& view)
{
    const QString protocol = UrlUtil::getSecurityProtocol();
    const QString host =
        protocol == UrlUtil::HTTPS ? UrlUtil::secureHost(Config::COVERAGE_URL) : Config::COVERAGE_URL;
    return protocol + host + "/coverage?" +
           formEncode({{"format", Constants::COVERAGE_FORMAT},
                       {"projection", Constants::COVERAGE_PROJECTION},
                       {"cat", Config::COVERAGE_URL_CATS},
                       {"zoom", QString::number(view.zoom())},
                       {"loc", edgesOf(view)}});
}

QString inFont(const QString& html, const QString& color, int size)
{
    // One arg call fills in all three texts, so a "%2" inside the HTML, as in an encoded address,
    // is not taken for a placeholder.
    return QString("<font color='%1' face='Arial' size='%2'>%3</font>")
        .arg(color, QString::number(size), html);
}

QString anchor(const QString& label, const QString& url)
{
    return "<a href='" + url + "' target='_blank'>" + label + "</a>";
}

} // namespace

Copyright::Copyright(TileMap& map)
    : _map(&map),
      _fadeTimer(
          this, FADE_STEP_TIME, [this] { onFadeTimer(); }, FADE_STEPS)
{
    if (map.isOverviewMap()) {
        return;
    }
    _field = map.addNew<TextField>();
    _field->setDefaultTextFormat({.font = "Arial", .size = 9, .color = 0x000000});
    _field->setAutoSize(TextField::AutoSize::Right);
    _field->setPosition({map.width() - _field->width(), map.height() - _field->height()});
    _field->addEventListener(PointerEvent::ROLL_OVER, &map, &TileMap::defaultCursor);
    _field->addEventListener(PointerEvent::ROLL_OUT, &map,
                             [&map] { map.cursorManager().setCursor(CursorManager::CURSOR_GRAB); });
}

void Copyright::update()
{
    if (!map() || (map()->isMobile() && _hasAsked)) {
        return;
    }
    // Set before anything is sent, so a mobile build does not ask again even if this request
    // fails.
    _hasAsked = true;
    if (Config::COVERAGE_URL.isEmpty()) {
        return;
    }
    // With the earlier request gone, a late answer about an old view cannot replace the line of
    // the current one.
    _http.cancelAll();
    _http.get(coverageUrl(TileMapState(*map())), [this](const HttpResult& result) { onAnswer(result); });
}

TileMap* Copyright::map() const
{
    return _map && !_map->isOverviewMap() ? _map.get() : nullptr;
}

void Copyright::showLine(const QString& html)
{
    const TileMap* view = map();
    if (!view) {
        return;
    }
    if (view->isMobile()) {
        _field->setHtmlText(
            inFont("<b>" + anchor("Terms", Config::COPYRIGHT_URL_TERMS) + "</b>", LINK_COLOR, 11));
        _fadeTimer.start();
    } else {
        const QString color = view->mapType() == Constants::MAP_TYPE_MAP ? "#000000" : "#FFFFFF";
        _field->setHtmlText(styledText(html, color) + styledText(" | ", color) +
                            styledLink("Terms", Config::COPYRIGHT_URL_TERMS));
    }
    // Placed after the text is set, as the field's width depends on it.
    _field->setPosition({view->width() - _field->width() - RIGHT_MARGIN, view->height() - _field->height()});
    _field->setSelectable(true);
}

QString Copyright::styledText(const QString& html, const QString& color)
{
    return inFont(html, color, 9);
}

QString Copyright::styledLink(const QString& label, const QString& url)
{
    return styledText(anchor(label, url), LINK_COLOR);
}

void Copyright::onAnswer(const HttpResult& result)
{
    // A body that is no XML document raises neither event, so the line on the map stays as it is.
    if (result.failure) {
        dispatchEvent(CopyrightEvent({}, CopyrightEvent::COPYRIGHT_ERROR));
    } else if (const XmlElement answer = XmlElement::parse(result.body)) {
        dispatchEvent(CopyrightEvent(answer, CopyrightEvent::COPYRIGHT_SUCCESS));
    }
}

void Copyright::onFadeTimer()
{
    // After 3 ticks 7 steps are left and the alpha is 0.7; at the tenth it is 0 and the text is
    // removed, so that no unseen link remains. No map check is needed, as this object shares
    // ownership of the field.
    const int stepsLeft = FADE_STEPS - _fadeTimer.currentCount();
    _field->setAlpha(static_cast<double>(stepsLeft) / FADE_STEPS);
    if (stepsLeft == 0) {
        _field->setText({});
    }
}

} // namespace kestrin::maplib
