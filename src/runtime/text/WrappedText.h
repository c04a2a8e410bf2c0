#pragma once

#include <QTextLayout>

class QPainter;

namespace kestrin {

/// A plain text in one font, broken into lines of a width and placed as `QPainter::drawText` with
/// `Qt::TextWordWrap` does, except that a word that alone is longer than a line goes on over the next lines
/// rather than past the edge.
class WrappedText {
public:
    /// `flags` are an alignment and `Qt::TextExpandTabs`, as `drawText` reads them, and `direction` is the
    /// painter's, which `drawText` takes for the text's. In a paragraph made to run from right to left and
    /// aligned at its right, a line that ends in blanks may stand up to their width off where `drawText`
    /// puts it, and one that ends in a tab that does not fit stands as if a line break took the tab's place,
    /// a tab stop to the right of where `drawText` puts it.
    WrappedText(const QString& text, const QFont& font, double width, int flags,
                Qt::LayoutDirection direction = Qt::LeftToRight);

    /// Where the lines lie in the box, in whole pixels, as `QFontMetrics::boundingRect` tells it.
    QRect boundingRect(const QRectF& box) const;
    /// Draws the lines in the box with the painter's pen, cut off at its edges.
    void draw(QPainter& painter, const QRectF& box) const;

private:
    QPointF offsetIn(const QRectF& box) const;
    /// How far a line of a text that runs from right to left stands in from its box's right edge.
    double trailingBlanksOf(const QTextLine& line) const;

    QTextLayout _layout;
    int _flags;
    bool _rightToLeft;
    QSizeF _size;
};

} // namespace kestrin
