#pragma once

#include "maplib/tilemap/InfoWindowEvent.h"
#include "maplib/tilemap/MapWindow.h"
#include "maplib/tilemap/WindowContent.h"

#include <limits>

namespace kestrin::maplib {

class CloseButton;

/// The panel that a tapped POI opens. The base opens, closes and carries the close button; a derived window
/// gives it a look.
class InfoWindow : public MapWindow {
public:
    /// Dispatched on the window, these switch its `OPENED` and `CLOSED` events off and on.
    static constexpr EventType<Event> DISABLE_OPEN_CLOSE_EVENTS{"disableOpenCloseEvents"};
    static constexpr EventType<Event> ENABLE_OPEN_CLOSE_EVENTS{"enableOpenCloseEvents"};

    explicit InfoWindow(TileMap& map);

    /// Fills the window without showing or hiding it. Without a point the former one stays.
    void modify(std::optional<QPointF> point, const QString& title, const WindowContent& content,
                std::optional<QPointF> offset, double offsetHeight);
    /// These two close a window that is open first.
    void setOpenerAndShow(Poi* opener);
    void show();
    void hide();

    virtual void setTitle(const std::optional<QString>&) {}
    virtual void setContent(const WindowContent&) {}
    /// Not a number in the base, which has no width.
    virtual double maxWidth() const { return std::numeric_limits<double>::quiet_NaN(); }
    virtual void setMaxWidth(double) {}
    /// Stops showing a text selection; called at every closing.
    virtual void setSelectable() {}

    QRgb titleBackgroundColor() const { return _titleBackgroundColor; }
    /// Ignores black, on which the title could not be read.
    void setTitleBackgroundColor(QRgb color);
    QRgb contentBackgroundColor() const { return _contentBackgroundColor; }
    void setContentBackgroundColor(QRgb color) { _contentBackgroundColor = color; }

    const std::shared_ptr<CloseButton>& closeButton() const { return _closeButton; }
    /// The button takes the place and the job of the former one. Null is ignored.
    void setCloseButton(std::shared_ptr<CloseButton> button);

    std::optional<LatLng> getLatLng() const { return latLng(); }
    std::optional<QPointF> getPointXY() const { return pointXY(); }
    QPointF getPixelOffset() const { return pixelOffset(); }
    Poi* getOpener() const { return opener(); }

    // Library-internal
    bool openCloseEventsEnabled() const { return _openCloseEventsEnabled; }
    void setOpenCloseEventsEnabled(bool enabled) { _openCloseEventsEnabled = enabled; }

protected:
    void onClose();
    virtual void onClickedClosed();
    /// Called just before the window is placed and shown.
    virtual void prepareToShow() {}

    /// As it was given, never shortened.
    const QString& titleText() const { return _titleText; }
    void setTitleText(const QString& title) { _titleText = title; }

private:
    QString _titleText;
    QRgb _titleBackgroundColor = 0xFFFFFF;
    QRgb _contentBackgroundColor = 0xFFFFFF;
    std::shared_ptr<CloseButton> _closeButton;
    bool _openCloseEventsEnabled = true;
};

} // namespace kestrin::maplib
