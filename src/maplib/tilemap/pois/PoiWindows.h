#pragma once

#include "maplib/tilemap/CloseButton.h"
#include "runtime/text/TextFormat.h"
#include "runtime/time/Timer.h"

#include <memory>
#include <optional>

namespace kestrin::maplib {

class InfoWindow;
class Poi;
class PoiTexts;
class RolloverWindow;

/// How a POI wants the map's windows to look and behave.
struct PoiWindowSettings {
    PoiWindowSettings();
    /// One default for each kind of device, to be copied before it is changed.
    static const std::shared_ptr<PoiWindowSettings>& defaults();

    QRgb titleBackgroundColor = 0xFFFFFF;
    QRgb backgroundColor = 0xFFFFFF;
    /// A POI's own width starts from this one, as most POIs change no more than the width.
    double maxWidth;
    CloseButtonStyle closeButton;
    // Few points of interest have formats of their own, so the many others hold only null.
    std::shared_ptr<const TextFormat> infoFormat;
    std::shared_ptr<const TextFormat> rolloverFormat;
    bool rolloverEnabled = true;
    int rolloverTimeout = 0;
};

/// Opens and closes, for one POI, the two windows that it borrows from its map.
class PoiWindows {
public:
    PoiWindows(Poi& poi, const PoiTexts& texts, const std::shared_ptr<PoiWindowSettings>& settings);

    const std::shared_ptr<InfoWindow>& infoWindow() const { return _infoWindow; }
    void setInfoWindow(std::shared_ptr<InfoWindow> window) { _infoWindow = std::move(window); }
    void showInfo();
    /// Closes the info window if this POI opened it.
    void hideInfo();
    bool isShowingInfo() const;

    const std::shared_ptr<RolloverWindow>& rolloverWindow() const { return _rolloverWindow; }
    void setRolloverWindow(std::shared_ptr<RolloverWindow> window) { _rolloverWindow = std::move(window); }
    bool isRolloverShowable() const;
    void showRollover();
    void hideRollover();
    /// Hides the rollover window, now or after the timeout, unless the pointer has moved onto it.
    void pointerLeft();
    void pointerReturned()
    {
        if (_hideTimer) {
            _hideTimer->stop();
        }
    }

private:
    void borrowInfoWindow();
    void borrowRolloverWindow();
    void hideRolloverIfAbandoned();

    Poi& _poi;
    const PoiTexts& _texts;
    const std::shared_ptr<PoiWindowSettings>& _settings;
    std::shared_ptr<InfoWindow> _infoWindow;
    std::shared_ptr<RolloverWindow> _rolloverWindow;
    /// Made at the first delayed hide.
    std::unique_ptr<Timer> _hideTimer;
};

} // namespace kestrin::maplib
