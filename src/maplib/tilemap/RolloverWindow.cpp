/*
 * Fills, opens and closes the rollover label; show() runs hide() first, so an open window reports
 * CLOSED before it reports OPENED again.
 */
#include "maplib/tilemap/RolloverWindow.h"

#include "maplib/tilemap/pois/Poi.h"

namespace kestrin::maplib {

void RolloverWindow::modify(std::optional<QPointF> point, const WindowContent& content,
                            std::optional<QPointF> offset, double offsetHeight, bool hasInfoWindow)
{
    aimAt(point, offset, offsetHeight);
    _hasInfoWindow = hasInfoWindow;
    if (content.isSet()) {
        setContent(content);
    }
}

void RolloverWindow::setOpenerAndShow(Poi* opener)
{
    // Keeps the opener alive while the listeners that show() calls run.
    const auto held = opener ? opener->keepAlive() : nullptr;
    show();
    // Recorded last, because the hide() inside show() would otherwise take the new opener from an
    // open window and tell it that it had closed.
    setOpener(opener);
}

void RolloverWindow::show()
{
    hide();
    setPosition(getPosition());
    setVisible(true);
    dispatchEvent(RolloverWindowEvent(RolloverWindowEvent::OPENED));
}

void RolloverWindow::hide()
{
    if (isHidden()) {
        return;
    }
    const auto self = keepAlive();
    setVisible(false);
    if (const auto opener = takeOpener()) {
        opener->onRolloverClose();
    }
    dispatchEvent(RolloverWindowEvent(RolloverWindowEvent::CLOSED));
}

} // namespace kestrin::maplib
