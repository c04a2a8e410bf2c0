/*
 * Runs the opening and closing of the window and tells listeners and the opener about it. `show`
 * closes an open window first, so its closing is reported before the next opening. One flag,
 * switched by events dispatched on the window itself, silences `OPENED`, `CLOSED` and the call to
 * the opener, but not the click on the close button.
 */
#include "maplib/tilemap/InfoWindow.h"

#include "maplib/tilemap/CloseButton.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::maplib {

namespace {

/// As a share of the close button's radius.
constexpr double MOBILE_BUTTON_LIFT = 0.3;

} // namespace

InfoWindow::InfoWindow(TileMap& map) : MapWindow(map)
{
    setCloseButton(std::make_shared<CloseButton>(map));
    if (map.isMobile()) {
        _closeButton->setY(-MOBILE_BUTTON_LIFT * _closeButton->buttonRadius());
    }
    addEventListener(DISABLE_OPEN_CLOSE_EVENTS, this, [this] { _openCloseEventsEnabled = false; });
    addEventListener(ENABLE_OPEN_CLOSE_EVENTS, this, [this] { _openCloseEventsEnabled = true; });
}

void InfoWindow::modify(std::optional<QPointF> point, const QString& title, const WindowContent& content,
                        std::optional<QPointF> offset, double offsetHeight)
{
    aimAt(point, offset, offsetHeight);
    _titleText = title;
    setContent(content);
}

void InfoWindow::setOpenerAndShow(Poi* opener)
{
    // Closing runs listeners, which might drop the last other reference to the new opener.
    const auto held = opener ? opener->keepAlive() : nullptr;
    // Must come before `setOpener`, as hiding forgets the opener. The second `hide`, inside
    // `show`, then finds the window hidden and leaves the new opener alone.
    hide();
    setOpener(opener);
    show();
}

void InfoWindow::show()
{
    hide();
    // Comes before `getPosition`, so that a derived window can settle its size before the place is
    // worked out from it.
    prepareToShow();
    setPosition(getPosition());
    setVisible(true);
    if (_openCloseEventsEnabled) {
        dispatchEvent(InfoWindowEvent(InfoWindowEvent::OPENED));
    }
}

void InfoWindow::hide()
{
    if (isHidden()) {
        return;
    }
    // Keeps the window alive to the end of the method, even if the opener or a listener lets go of
    // it.
    const auto self = keepAlive();
    setVisible(false);
    setSelectable();
    // Taken even while events are off. Listeners to `CLOSED` therefore find no opener.
    const auto opener = takeOpener();
    if (opener && _openCloseEventsEnabled) {
        opener->onInfoWindowClose();
    }
    onClose();
}

void InfoWindow::setTitleBackgroundColor(QRgb color)
{
    if (color != 0) {
        _titleBackgroundColor = color;
    }
}

void InfoWindow::setCloseButton(std::shared_ptr<CloseButton> button)
{
    if (!button || button == _closeButton) {
        return;
    }
    // Takes the former button's depth, which pushes that one up by one until it is removed below.
    addChildAt(button, _closeButton ? childIndex(*_closeButton) : 0);
    button->addEventListener(PointerEvent::CLICK, this, [this] { onClickedClosed(); });
    if (const auto former = std::exchange(_closeButton, std::move(button))) {
        _closeButton->setPosition(former->position());
        former->removeEventListeners(this);
        removeChild(*former);
    }
}

void InfoWindow::onClose()
{
    if (_openCloseEventsEnabled) {
        dispatchEvent(InfoWindowEvent(InfoWindowEvent::CLOSED));
    }
}

void InfoWindow::onClickedClosed()
{
    dispatchEvent(InfoWindowEvent(InfoWindowEvent::CLICKED_CLOSED));
}

} // namespace kestrin::maplib
