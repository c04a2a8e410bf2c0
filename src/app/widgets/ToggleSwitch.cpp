/*
 * Paints a switch as a rounded track, a white thumb and the state's text in the room left beside
 * it. The text follows the `toggled` signal.
 */
#include "app/widgets/ToggleSwitch.h"

#include "app/skins/Theme.h"

#include <QPainter>

namespace kestrin::app {

using theme::dp;

ToggleSwitch::ToggleSwitch(const QString& name, SwitchSkin skin) : _skin(std::move(skin))
{
    setObjectName(name);
    setCheckable(true);
    setFixedSize(dp(68), dp(44));
    // The signal comes with a change of state, so the first text is set by hand.
    setText(_skin.offText);
    connect(this, &QAbstractButton::toggled, [this](bool on) { setText(on ? _skin.onText : _skin.offText); });
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    const QRectF track = rect().adjusted(0, dp(6), 0, -dp(6));
    const double radius = track.height() / 2;
    const bool colored = isChecked() || _skin.offIsAChoice;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A factor of 100 leaves the colour as it is.
    painter.setBrush(QColor(colored ? theme::PRIMARY : theme::MUTED_TEXT).darker(isDown() ? 125 : 100));
    painter.drawRoundedRect(track, radius, radius);

    const QPointF thumb(isChecked() ? track.right() - radius : track.left() + radius, track.center().y());
    painter.setBrush(Qt::white);
    painter.drawEllipse(thumb, radius - dp(3), radius - dp(3));

    // The thumb's share of the track. With `dp` as 1 the radius is 16 and this is 30, so the text
    // spans 3 to 38 when on and 30 to 65 when off.
    const double taken = 2 * radius - dp(2);
    painter.setPen(Qt::white);
    painter.setFont(theme::font(14, QFont::Medium));
    painter.drawText(isChecked() ? track.adjusted(dp(3), 0, -taken, 0) : track.adjusted(taken, 0, -dp(3), 0),
                     Qt::AlignCenter, text());
}

} // namespace kestrin::app
