#include "runtime/text/WrappedText.h"

#include "runtime/text/LineBreaker.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace kestrin {
namespace {

/// What drawText expands a tab to, in widths of an "x".
constexpr int TAB_STOP = 8;

/// The flags with the side to which they align the text, as drawText takes it: the other one for a text that
/// runs from right to left.
int visualFlags(int flags, Qt::LayoutDirection direction)
{
    if (!(flags & Qt::AlignHorizontal_Mask)) {
        flags |= Qt::AlignLeft;
    }
    if (!(flags & Qt::AlignAbsolute) && (flags & (Qt::AlignLeft | Qt::AlignRight))) {
        flags ^= direction == Qt::RightToLeft ? Qt::AlignLeft | Qt::AlignRight : 0;
        flags |= Qt::AlignAbsolute;
    }
    return flags;
}

/// drawText expands tabs only in a text aligned at the side where its lines begin.
bool expandsTabs(int flags, Qt::LayoutDirection direction)
{
    return (flags & Qt::TextExpandTabs) &&
           (flags & (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

/// The text as drawText lays it out: a line feed breaks the line, and a carriage return, or a tab that is
/// not expanded, is a blank.
QString laidOut(QString text, bool tabsExpand)
{
    for (QChar& character : text) {
        if (character == '\r' || (character == '\t' && !tabsExpand)) {
            character = ' ';
        } else if (character == '\n') {
            character = QChar::LineSeparator;
        }
    }
    return text;
}

} // namespace

WrappedText::WrappedText(const QString& text, const QFont& font, double width, int flags,
                         Qt::LayoutDirection direction)
    : _layout(laidOut(text, expandsTabs(visualFlags(flags, direction), direction)), font),
      _flags(visualFlags(flags, direction)),
      _rightToLeft(direction == Qt::RightToLeft ||
                   (direction == Qt::LayoutDirectionAuto && text.isRightToLeft()))
{
    const QFontMetricsF metrics(font);
    if (text.isEmpty()) {
        _size = {0, metrics.height()};
        return;
    }
    QTextOption option;
    option.setTextDirection(direction);
    if (expandsTabs(_flags, direction)) {
        option.setTabStopDistance(std::round(metrics.horizontalAdvance(QChar('x')) * TAB_STOP));
    }
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);

    // Each line stands on a whole pixel, a leading below the one before it.
    double height = -metrics.leading();
    double textWidth = 0;
    _layout.beginLayout();
    LineBreaker breaker(_layout, std::max(0.0, width));
    for (QTextLine line = breaker.nextLine(); line.isValid(); line = breaker.nextLine()) {
        height = std::ceil(height + metrics.leading());
        line.setPosition({0, height});
        // Unlike the line's height, which is rounded up.
        height += line.ascent() + line.descent();
        textWidth = std::max(textWidth, line.naturalTextWidth());
    }
    _layout.endLayout();
    _size = {textWidth, height};
}

QPointF WrappedText::offsetIn(const QRectF& box) const
{
    QPointF offset;
    if (_flags & Qt::AlignBottom) {
        offset.setY(box.height() - _size.height());
    } else if (_flags & Qt::AlignVCenter) {
        offset.setY((box.height() - _size.height()) / 2);
    }
    if (_flags & Qt::AlignRight) {
        offset.setX(box.width() - _size.width());
    } else if (_flags & Qt::AlignHCenter) {
        offset.setX((box.width() - _size.width()) / 2);
    }
    return offset;
}

QRect WrappedText::boundingRect(const QRectF& box) const
{
    return QRectF(box.topLeft() + offsetIn(box), _size).toAlignedRect();
}

double WrappedText::trailingBlanksOf(const QTextLine& line) const
{
    const QString text = _layout.text();
    qsizetype end = line.textStart() + line.textLength();
    // Qt leaves the blanks at the text's end and a line separator out of what it takes off.
    if (!_rightToLeft || end == text.size()) {
        return 0;
    }
    while (end > line.textStart() && text[end - 1] == QChar::LineSeparator) {
        --end;
    }
    // Only the blanks after the line's last tab count. Qt lays a tab that fits into the line, and one that
    // does not fit ends the line but takes no room in it; drawText takes a whole tab stop off for that one,
    // which pushes the line's letters out past the box's left edge.
    qsizetype start = end;
    while (start > line.textStart() && text[start - 1].isSpace() && text[start - 1] != u'\t') {
        --start;
    }
    return QFontMetricsF(_layout.font()).horizontalAdvance(text.sliced(start, end - start));
}

void WrappedText::draw(QPainter& painter, const QRectF& box) const
{
    const QRectF bounds(box.topLeft() + offsetIn(box), _size);
    painter.save();
    if (!box.contains(bounds)) {
        painter.setClipRect(box, Qt::IntersectClip);
    }
    for (int index = 0; index < _layout.lineCount(); ++index) {
        const QTextLine line = _layout.lineAt(index);
        double x = 0;
        if (_flags & Qt::AlignRight) {
            x = box.width() - line.horizontalAdvance() - trailingBlanksOf(line);
        } else if (_flags & Qt::AlignHCenter) {
            x = (box.width() - line.horizontalAdvance()) / 2;
        }
        line.draw(&painter, {box.x() + x, bounds.y()});
    }
    painter.restore();
}

} // namespace kestrin
