#pragma once

#include "runtime/text/SimpleHtml.h"

#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

namespace kestrin {

/// Styled text laid out in lines. Characters are counted through all runs, line breaks included.
class TextBlock {
public:
    /// Lines are aligned within `width`, and broken there when `wrap` is set. `fallback` gives an empty text
    /// its height.
    TextBlock(const StyledText& runs, const TextFormat& fallback, double width, bool wrap);

    QSizeF size() const { return _size; }
    int lineCount() const;

    /// The character under a point, if there is one.
    std::optional<int> characterAt(QPointF point) const;
    /// The boundary between two characters that lies nearest to a point.
    int boundaryNear(QPointF point) const;

    void paint(QPainter& painter, QPointF origin, int selectionBegin, int selectionEnd) const;

private:
    struct Paragraph {
        int start = 0;
        QString text;
        /// The format that the paragraph begins in.
        TextFormat format;
        QList<QTextLayout::FormatRange> ranges;
        std::unique_ptr<QTextLayout> layout;
    };

    void split(const StyledText& runs, const TextFormat& fallback);
    void breakLines(Paragraph& paragraph, double width);
    void align(double width);
    /// The line at that height, or the nearest one.
    std::pair<const Paragraph*, QTextLine> lineNear(double y) const;

    std::vector<Paragraph> _paragraphs;
    QSizeF _size{0, 0};
};

} // namespace kestrin
