/*
 * Paints the backdrop, the emblem and the window's title afresh at each paint, placed around the
 * widget's middle.
 */
#include "app/widgets/Splash.h"

#include "app/skins/Assets.h"
#include "app/skins/Theme.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kestrin::app {

using theme::dp;

Splash::Splash(QWidget* parent) : QWidget(parent), _emblem(loadAsset(iconFolder() + "emblem.png", dp(120)))
{
    setObjectName("splash");
    // Keeps taps on the splash from reaching its parent.
    setAttribute(Qt::WA_NoMousePropagation);
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer(QString(":/assets/splash.svg")).render(&painter, rect());

    const QSize emblem = _emblem.deviceIndependentSize().toSize();
    // The emblem's lower edge sits at half the height, measured in logical pixels, and the title
    // starts a little below that line.
    painter.drawImage((width() - emblem.width()) / 2, height() / 2 - emblem.height(), _emblem);
    painter.setPen(Qt::white);
    painter.setFont(theme::font(30, QFont::Bold));
    painter.drawText(rect().adjusted(0, height() / 2 + dp(14), 0, 0), Qt::AlignHCenter,
                     window()->windowTitle());
}

} // namespace kestrin::app
