#include "app/widgets/WrappingLabel.h"

#include "runtime/text/WrappedText.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace kestrin::app {
namespace {

/// How many characters of an average width a label that may choose tries for its lines.
constexpr int FIRST_LINE_WIDTH = 80;
/// The height beyond which a label that may choose its width does not look further.
constexpr int UNBOUNDED_HEIGHT = 2000;

} // namespace

bool WrappingLabel::laysOutItself() const
{
    return !text().isEmpty() && textFormat() == Qt::PlainText && wordWrap() &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           pixmap().isNull() && picture().isNull() && !movie();
}

Qt::LayoutDirection WrappingLabel::textDirection() const
{
    return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

int WrappingLabel::textFlags() const
{
    // Qt's label aligns a text that runs from right to left at the other side, and expands its tabs.
    return int(QStyle::visualAlignment(textDirection(), alignment())) | Qt::TextExpandTabs;
}

int WrappingLabel::indentRoom(int fromAMargin) const
{
    return indent() < 0 && frameWidth() > 0 ? fromAMargin : indent();
}

QSize WrappingLabel::sizeForWidth(int width) const
{
    const int flags = textFlags();
    const QFontMetrics metrics = fontMetrics();
    QSize extra(2 * margin(), 2 * margin());
    if (const int room = indentRoom(metrics.horizontalAdvance('x') - 2 * margin()); room > 0) {
        extra += QSize(flags & (Qt::AlignLeft | Qt::AlignRight) ? room : 0,
                       flags & (Qt::AlignTop | Qt::AlignBottom) ? room : 0);
    }
    const QMargins margins = contentsMargins();
    const QSize marginsSize(margins.left() + margins.right(), margins.top() + margins.bottom());

    const bool choosesWidth = width < 0;
    width = choosesWidth ? std::min(metrics.averageCharWidth() * FIRST_LINE_WIDTH, maximumWidth())
                         : std::max(width, minimumWidth());
    width -= extra.width() + marginsSize.width();
    // Centring takes a half pixel here and there, which the size does not need.
    const int sizingFlags = flags & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const auto boundsIn = [&](int lineWidth) {
        return WrappedText(text(), font(), lineWidth, sizingFlags)
            .boundingRect(QRectF(0, 0, lineWidth, UNBOUNDED_HEIGHT));
    };
    QRect bounds = boundsIn(width);
    // A label that may choose makes a short text narrower, as Qt's does.
    if (choosesWidth && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > width / 2) {
        bounds = boundsIn(width / 2);
    }
    if (choosesWidth && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > width / 4) {
        bounds = boundsIn(width / 4);
    }
    return (bounds.size() + extra + marginsSize).expandedTo(minimumSize());
}

QSize WrappingLabel::sizeHint() const
{
    if (!laysOutItself()) {
        return QLabel::sizeHint();
    }
    ensurePolished();
    return sizeForWidth(-1);
}

QSize WrappingLabel::minimumSizeHint() const
{
    if (!laysOutItself()) {
        return QLabel::minimumSizeHint();
    }
    ensurePolished();
    // As narrow as its widest character, and as high as one line of its text, or its whole text if lower.
    return {sizeForWidth(0).width(),
            std::min(sizeForWidth(QWIDGETSIZE_MAX).height(), sizeForWidth(-1).height())};
}

int WrappingLabel::heightForWidth(int width) const
{
    return laysOutItself() ? sizeForWidth(width).height() : QLabel::heightForWidth(width);
}

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    if (!laysOutItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = textFlags();
    if (const int room = indentRoom(fontMetrics().horizontalAdvance('x') / 2 - margin()); room > 0) {
        box.adjust(flags & Qt::AlignLeft ? room : 0, flags & Qt::AlignTop ? room : 0,
                   flags & Qt::AlignRight ? -room : 0, flags & Qt::AlignBottom ? -room : 0);
    }
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    WrappedText(text(), font(), box.width(), flags, textDirection()).draw(painter, box);
}

} // namespace kestrin::app
