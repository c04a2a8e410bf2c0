/*
 * Paints an icon button by hand in one of four looks. The constructor fixes the size that the look
 * needs, and `setSource` loads the image for the icon's side. A paint then draws the background,
 * the icon and the label in that order. The icon, the pressed disc and the tile's label take their
 * place from `iconCenter`, so a change there moves them together.
 */
#include "app/widgets/IconButton.h"

#include "app/skins/Assets.h"
#include "app/skins/Theme.h"

#include <QPainter>

namespace kestrin::app {
namespace {

using theme::dp;

constexpr int PADDING = 10;
constexpr int TILE_LABEL_HEIGHT = 22;

} // namespace

IconButton::IconButton(const QString& name, const QString& label, const QString& source, int side, Look look)
    : _side(side), _look(look)
{
    setObjectName(name);
    setText(label);
    setSource(source);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    switch (look) {
    case Look::Bare:
        setFixedSize(side, side);
        break;
    case Look::OnTitleBar:
        setFixedSize(theme::titleBarHeight(), theme::titleBarHeight());
        break;
    case Look::Tile:
        setFixedHeight(side + dp(2 * PADDING + TILE_LABEL_HEIGHT));
        break;
    case Look::Row:
        setFixedHeight(side + dp(2 * PADDING));
        break;
    }
}

void IconButton::setSource(const QString& source)
{
    _source = source;
    _image = loadAsset(source, _side);
    update();
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintBackground(painter);

    // The corner follows the shrunken side, so a pressed icon stays centred: from 40 to 38 pixels,
    // it moves in by one on each side.
    const QPoint corner = (iconCenter() - QPointF(shownSide(), shownSide()) / 2).toPoint();
    painter.drawImage(QRect(corner, QSize(shownSide(), shownSide())), _image);

    painter.setPen(QColor(theme::TEXT));
    if (_look == Look::Tile) {
        painter.setFont(theme::font(13, QFont::Medium));
        painter.drawText(QRectF(0, iconCenter().y() + _side / 2.0, width(), dp(TILE_LABEL_HEIGHT)),
                         Qt::AlignHCenter | Qt::AlignBottom, text());
    } else if (_look == Look::Row) {
        painter.setFont(theme::font(16));
        painter.drawText(rect().adjusted(dp(2 * PADDING) + _side, 0, 0, 0), Qt::AlignVCenter, text());
    }
}

void IconButton::paintBackground(QPainter& painter) const
{
    if (_look == Look::Tile || _look == Look::Row) {
        painter.setPen(QColor(theme::DIVIDER));
        painter.setBrush(QColor(isDown() ? theme::TINT : theme::CARD));
        // Half a pixel inwards, the one-pixel outline falls on whole pixels and is not cut at the
        // widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), dp(12), dp(12));
    } else if (_look == Look::OnTitleBar && isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(theme::PRIMARY_PRESSED));
        painter.drawEllipse(iconCenter(), dp(21), dp(21));
    }
}

QPointF IconButton::iconCenter() const
{
    // A tile centres its icon above the label. With `dp` as 1 and a side of 40, the height is 82
    // and the centre lies at 30, so the label fills 50 to 72.
    const int labelBelow = _look == Look::Tile ? dp(TILE_LABEL_HEIGHT) : 0;
    return {_look == Look::Row ? dp(PADDING) + _side / 2.0 : width() / 2.0, (height() - labelBelow) / 2.0};
}

} // namespace kestrin::app
