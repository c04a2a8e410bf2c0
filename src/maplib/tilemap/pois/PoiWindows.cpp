/*
 * Fills the map's info and rollover windows with one POI's texts and opens them at the middle of
 * its icon. Both show methods take the same path: check the text and the map, borrow a window,
 * fill it, then open it with the POI as its opener. That opener later tells whether the open info
 * window belongs to this POI, and while it does, the rollover stays away. When the pointer leaves,
 * the rollover closes at once or through a timer that checks the situation again. Opening a window
 * can run listeners, so the state is tested once more afterwards.
 */
#include "maplib/tilemap/pois/PoiWindows.h"

#include "maplib/Config.h"
#include "maplib/tilemap/DefaultInfoWindow.h"
#include "maplib/tilemap/DefaultRolloverWindow.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/display/Stage.h"

namespace kestrin::maplib {

namespace {

constexpr double MOBILE_WIDTH = 250;
constexpr double DESKTOP_WIDTH = 280;
constexpr int DESKTOP_BUTTON_RADIUS = 24;
constexpr int SHORTEST_ROLLOVER_TIMEOUT = 50;

double defaultWidth()
{
    return Config::IS_MOBILE ? MOBILE_WIDTH : DESKTOP_WIDTH;
}

// An icon of 20 by 30 at (5, 5) gives (15, 20).
QPointF centerOf(const MapIcon& icon)
{
    return icon.position() + QPointF(icon.getWidth(), icon.getHeight()) / 2;
}

// An object that is on no stage has no pointer to compare with and counts as not under it.
bool isUnderPointer(const DisplayObject& object)
{
    const Stage* stage = object.stage();
    return stage && object.hitTestPoint(stage->pointerPosition());
}

} // namespace

PoiWindowSettings::PoiWindowSettings() : maxWidth(defaultWidth())
{
    closeButton.radius = Config::IS_MOBILE ? CloseButtonStyle::MOBILE_RADIUS : DESKTOP_BUTTON_RADIUS;
}

const std::shared_ptr<PoiWindowSettings>& PoiWindowSettings::defaults()
{
    // The constructor fills in the values for the current device, so both are overwritten here;
    // without that the two defaults would be alike.
    const auto made = [](double width, int radius) {
        auto settings = std::make_shared<PoiWindowSettings>();
        settings->maxWidth = width;
        settings->closeButton.radius = radius;
        return settings;
    };
    static const auto mobile = made(MOBILE_WIDTH, CloseButtonStyle::MOBILE_RADIUS);
    static const auto desktop = made(DESKTOP_WIDTH, DESKTOP_BUTTON_RADIUS);
    return Config::IS_MOBILE ? mobile : desktop;
}

// All three are kept as references and must outlive this object. The settings are even a reference
// to the owner's pointer, so a pointer that the owner replaces takes effect at the next use.
PoiWindows::PoiWindows(Poi& poi, const PoiTexts& texts, const std::shared_ptr<PoiWindowSettings>& settings)
    : _poi(poi), _texts(texts), _settings(settings)
{
}

void PoiWindows::showInfo()
{
    // The map's switch for rollovers governs the info window as well.
    if (!_texts.info().isSet() || !_poi.map() || !_poi.map()->rolloversEnabled()) {
        return;
    }
    // A listener may give up the POI while this method runs, and `_poi` is no more than a
    // reference to it.
    const auto held = _poi.keepAlive();
    borrowInfoWindow();
    // This has to come before the window opens: once the info window is showing,
    // isRolloverShowable() is false and the rollover would stay.
    if (isRolloverShowable()) {
        hideRollover();
    }

    // The local copy keeps this window in use even if a listener replaces `_infoWindow`.
    const auto window = _infoWindow;
    const MapIcon& icon = *_poi.icon();
    window->setTitleBackgroundColor(_settings->titleBackgroundColor);
    window->setContentBackgroundColor(_settings->backgroundColor);
    window->closeButton()->setStyle(_settings->closeButton);
    const double width = _poi.maxInfoWindowWidth();
    // A width of 0 stands for the device's default, 250 or 280.
    window->setMaxWidth(width == 0 ? defaultWidth() : width);
    window->modify(centerOf(icon), _texts.title().value_or(QString()), _texts.info(), icon.infoWindowAnchor(),
                   icon.getHeight());
    window->setOpenerAndShow(&_poi);

    // Listeners have run meanwhile, and may have closed the window again or taken this POI away.
    if (!_poi.map()) {
        hideInfo();
    } else if (isShowingInfo() && window->openCloseEventsEnabled()) {
        _poi.dispatchEvent(PoiEvent(PoiEvent::INFOWINDOW_OPEN));
    }
}

void PoiWindows::hideInfo()
{
    // Another POI may have opened the same window since, and its window must stay open.
    if (isShowingInfo()) {
        _infoWindow->hide();
    }
}

bool PoiWindows::isShowingInfo() const
{
    // The window is kept after it closes, so holding one proves nothing; the opener decides.
    return _infoWindow && _infoWindow->getOpener() == &_poi;
}

bool PoiWindows::isRolloverShowable() const
{
    return _settings->rolloverEnabled && _poi.map() && _poi.map()->rolloversEnabled() && _rolloverWindow &&
           !isShowingInfo();
}

void PoiWindows::showRollover()
{
    const WindowContent content = _texts.shownOnRollover();
    if (!content.isPresent() || !_poi.map()) {
        return;
    }
    const auto held = _poi.keepAlive();
    borrowRolloverWindow();
    // This can be asked only after borrowing, since it is false as long as there is no rollover
    // window.
    if (!isRolloverShowable()) {
        return;
    }
    const auto window = _rolloverWindow;
    const MapIcon& icon = *_poi.icon();
    window->modify(centerOf(icon), content, icon.infoWindowAnchor(), icon.getHeight(), _texts.info().isSet());
    window->setOpenerAndShow(&_poi);

    // A listener that heard the window close may have taken this POI away.
    if (_poi.map()) {
        _poi.onRolloverOpen();
    } else {
        window->hide();
    }
}

void PoiWindows::hideRollover()
{
    if (_rolloverWindow) {
        _rolloverWindow->hide();
    }
}

void PoiWindows::pointerLeft()
{
    if (!isRolloverShowable() || isUnderPointer(*_rolloverWindow)) {
        return;
    }
    // The default timeout of 0 hides at once, as does 49; from 50 on the timer takes over.
    if (_settings->rolloverTimeout < SHORTEST_ROLLOVER_TIMEOUT) {
        hideRollover();
    } else {
        if (!_hideTimer) {
            _hideTimer = std::make_unique<Timer>(
                &_poi, 0, [this] { hideRolloverIfAbandoned(); }, 1);
        }
        // The delay is set at each use because the settings may have changed since the timer was
        // made.
        _hideTimer->setDelay(_settings->rolloverTimeout);
        _hideTimer->restart();
    }
}

void PoiWindows::hideRolloverIfAbandoned()
{
    // During the delay another POI may have opened the window, or the pointer may have come back
    // to the window or the icon; in those cases it stays.
    if (isRolloverShowable() && _rolloverWindow->opener() == &_poi && !isUnderPointer(*_rolloverWindow) &&
        !isUnderPointer(*_poi.icon())) {
        hideRollover();
    }
}

// A window is kept from one opening to the next, unless it is no longer one of the POI's map.

void PoiWindows::borrowInfoWindow()
{
    // Needs a POI with a map, which both show methods check before they borrow.
    if (_infoWindow && _infoWindow->map() == _poi.map()) {
        return;
    }
    _infoWindow = _poi.map()->infoWindow();
    auto* window = dynamic_cast<DefaultInfoWindow*>(_infoWindow.get());
    // The format is applied once, at borrowing, and only to the default kind of window; a window
    // of another class keeps its own.
    if (window && _settings->infoFormat) {
        window->setContentTextFormat(*_settings->infoFormat);
    }
}

void PoiWindows::borrowRolloverWindow()
{
    if (_rolloverWindow && _rolloverWindow->map() == _poi.map()) {
        return;
    }
    _rolloverWindow = _poi.map()->rolloverWindow();
    auto* window = dynamic_cast<DefaultRolloverWindow*>(_rolloverWindow.get());
    if (window && _settings->rolloverFormat) {
        window->setTextFormat(*_settings->rolloverFormat);
    }
}

} // namespace kestrin::maplib
