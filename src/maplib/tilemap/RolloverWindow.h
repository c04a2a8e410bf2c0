#pragma once

#include "maplib/tilemap/MapWindow.h"
#include "maplib/tilemap/RolloverWindowEvent.h"
#include "maplib/tilemap/WindowContent.h"

#include <limits>

namespace kestrin::maplib {

/// The label that a POI shows while the pointer rests on it. The base opens, closes and keeps the content; a
/// derived window gives it a look.
class RolloverWindow : public MapWindow {
public:
    explicit RolloverWindow(TileMap& map) : MapWindow(map) {}

    /// Fills the window without showing or hiding it. Without a point or a content the former one stays.
    void modify(std::optional<QPointF> point, const WindowContent& content, std::optional<QPointF> offset,
                double offsetHeight, bool hasInfoWindow = false);
    /// Shows the window and only then records the opener.
    void setOpenerAndShow(Poi* opener);
    /// Closes a window that is open first.
    void show();
    void hide();

    const WindowContent& content() const { return _content; }
    virtual void setContent(const WindowContent& content) { _content = content; }
    /// The widest that a text may be; not a number means no limit.
    virtual double maxWidth() const { return _maxWidth; }
    virtual void setMaxWidth(double width) { _maxWidth = width; }

    /// Whether the opener has an info window to offer too.
    bool infoWindow() const { return _hasInfoWindow; }
    void setInfoWindow(bool hasInfoWindow) { _hasInfoWindow = hasInfoWindow; }
    /// For derived windows; the default one always flips below an icon at the top of the map.
    bool flipStateEnabled() const { return _flipIfNeeded; }
    void setFlipStateEnabled(bool enabled) { _flipIfNeeded = enabled; }

private:
    WindowContent _content;
    double _maxWidth = std::numeric_limits<double>::quiet_NaN();
    bool _hasInfoWindow = false;
    bool _flipIfNeeded = true;
};

} // namespace kestrin::maplib
