/*
 * Draws a turning arc on a rounded square in the middle of a host widget. A timer asks for a
 * repaint at each tick, and the angle is worked out from the timer's count, so no other state is
 * kept. Show and hide events start and stop the timer, while an event filter on the host keeps the
 * spinner centred.
 */
#include "app/widgets/BusyIndicator.h"

#include "app/skins/Theme.h"
#include "runtime/display/Paint.h"

#include <QEvent>
#include <QPainter>

namespace kestrin::app {
namespace {

constexpr int SIDE = 120;
constexpr int DEGREES_PER_FRAME = 6;
/// Qt counts the angles of an arc in sixteenths of a degree.
constexpr int DEGREE = 16;

} // namespace

BusyIndicator::BusyIndicator() : _timer(this, FRAME_INTERVAL, [this] { update(); })
{
    setFixedSize(SIDE, SIDE);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BusyIndicator::showIn(QWidget* host)
{
    // The filter has to leave the old host while that is still the parent.
    if (parentWidget()) {
        parentWidget()->removeEventFilter(this);
    }
    setParent(host);
    if (host) {
        host->installEventFilter(this);
        center();
        raise();
        // Qt hides a widget when its parent changes, so it must be shown again; with a null host
        // it stays hidden.
        show();
    }
}

bool BusyIndicator::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        _timer.start();
    } else if (event->type() == QEvent::Hide) {
        _timer.stop();
    }
    return QWidget::event(event);
}

bool BusyIndicator::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        center();
    }
    // Only watches: the host still gets its own resize event.
    return false;
}

void BusyIndicator::center()
{
    move((parentWidget()->width() - SIDE) / 2, (parentWidget()->height() - SIDE) / 2);
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toColor(theme::TEXT, 0.75));
    painter.drawRoundedRect(rect(), 24, 24);

    // A turn takes 60 frames. The remainder starts over after 360 frames, which are 2160 degrees
    // or six whole turns, so there is no jump.
    const int angle = _timer.currentCount() % 360 * DEGREES_PER_FRAME;
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts positive angles anticlockwise, so the minus sign makes the arc turn clockwise.
    painter.drawArc(rect().adjusted(34, 34, -34, -34), -angle * DEGREE, 270 * DEGREE);
}

} // namespace kestrin::app
