/*
 * Lays out styled runs as a stack of lines, and answers hit tests and painting from that layout.
 * The constructor fixes the order: `split` cuts the runs into paragraphs at newlines, `breakLines`
 * gives each its own `QTextLayout` and grows `_size`, and `align` comes last because it needs the
 * widest line. Line positions are relative to the whole block, while text positions inside a
 * layout are relative to its paragraph, so `start` converts between them.
 */
#include "runtime/text/TextBlock.h"

#include "runtime/display/Paint.h"
#include "runtime/text/LineBreaker.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

/// Stands for "no wrap", and is well within what Qt's fixed-point lengths can hold.
constexpr double LONGEST_LINE = 1e6;
constexpr QRgb SELECTION_COLOR = 0xB3D4FC;

QTextCharFormat charFormatOf(const TextFormat& format)
{
    QTextCharFormat charFormat;
    charFormat.setFont(format.toFont());
    charFormat.setForeground(toColor(format.color.value_or(0)));
    return charFormat;
}

} // namespace

TextBlock::TextBlock(const StyledText& runs, const TextFormat& fallback, double width, bool wrap)
{
    split(runs, fallback);
    for (Paragraph& paragraph : _paragraphs) {
        breakLines(paragraph, wrap ? std::clamp(width, 1.0, LONGEST_LINE) : LONGEST_LINE);
    }
    // A line wider than `width` widens the room for all, so that alignment does not push it left
    // of zero: with a width of 100 and a widest line of 250, lines align within 250.
    align(std::clamp(width, std::min(_size.width(), LONGEST_LINE), LONGEST_LINE));
}

void TextBlock::split(const StyledText& runs, const TextFormat& fallback)
{
    // One paragraph exists even without runs, so `back()` is valid below and `lineNear` has a
    // paragraph to look at.
    _paragraphs.push_back({.format = fallback});
    for (const TextRun& run : runs) {
        const QTextCharFormat charFormat = charFormatOf(run.format);
        // The first piece of a run carries on the last paragraph, and each later piece begins a
        // new one. The runs `ab\ncd` and `ef` give `ab` at 0 and `cdef` at 3, the newline taking
        // position 2.
        bool continues = true;
        // A carriage return becomes one space, which keeps the character positions the same as in
        // the runs.
        for (const QString& piece : QString(run.text).replace('\r', ' ').split('\n')) {
            if (!std::exchange(continues, false)) {
                _paragraphs.push_back(
                    {.start = _paragraphs.back().start + int(_paragraphs.back().text.size()) + 1});
            }
            Paragraph& paragraph = _paragraphs.back();
            // An empty paragraph takes the format of each run that reaches it, until one brings
            // text.
            if (paragraph.text.isEmpty()) {
                paragraph.format = run.format;
            }
            paragraph.ranges.append({int(paragraph.text.size()), int(piece.size()), charFormat});
            paragraph.text += piece;
        }
    }
}

void TextBlock::breakLines(Paragraph& paragraph, double width)
{
    paragraph.layout = std::make_unique<QTextLayout>(paragraph.text, paragraph.format.toFont());
    QTextLayout& layout = *paragraph.layout;
    layout.setFormats(paragraph.ranges);
    // Keeps the layout information after `endLayout`, for later drawing and hit tests.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);

    layout.beginLayout();
    LineBreaker breaker(layout, width);
    for (QTextLine line = breaker.nextLine(); line.isValid(); line = breaker.nextLine()) {
        // The height runs on over all paragraphs, which is why `paint` can draw every layout at
        // the same origin.
        line.setPosition({0, _size.height()});
        _size = {std::max(_size.width(), std::ceil(line.naturalTextWidth())),
                 _size.height() + std::ceil(line.height())};
    }
    layout.endLayout();
}

void TextBlock::align(double width)
{
    for (const Paragraph& paragraph : _paragraphs) {
        const TextAlign alignment = paragraph.format.align.value_or(TextAlign::Left);
        for (int i = 0; i < paragraph.layout->lineCount() && alignment != TextAlign::Left; ++i) {
            QTextLine line = paragraph.layout->lineAt(i);
            const double room = width - line.naturalTextWidth();
            line.setPosition({alignment == TextAlign::Center ? room / 2 : room, line.y()});
        }
    }
}

int TextBlock::lineCount() const
{
    int count = 0;
    for (const Paragraph& paragraph : _paragraphs) {
        count += paragraph.layout->lineCount();
    }
    return count;
}

std::pair<const TextBlock::Paragraph*, QTextLine> TextBlock::lineNear(double y) const
{
    std::pair<const Paragraph*, QTextLine> found;
    for (const Paragraph& paragraph : _paragraphs) {
        for (int i = 0; i < paragraph.layout->lineCount(); ++i) {
            found = {&paragraph, paragraph.layout->lineAt(i)};
            // The first line whose bottom lies below `y` wins, so a point above the block gets the
            // first line and one beneath it the last.
            if (y < found.second.rect().bottom()) {
                return found;
            }
        }
    }
    return found;
}

std::optional<int> TextBlock::characterAt(QPointF point) const
{
    const auto [paragraph, line] = lineNear(point.y());
    // `lineNear` gives a line even for a point beside or beyond the text, so the point itself is
    // checked.
    if (!line.naturalTextRect().contains(point)) {
        return std::nullopt;
    }
    return paragraph->start + line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
}

int TextBlock::boundaryNear(QPointF point) const
{
    const auto [paragraph, line] = lineNear(point.y());
    return paragraph->start + line.xToCursor(point.x());
}

void TextBlock::paint(QPainter& painter, QPointF origin, int selectionBegin, int selectionEnd) const
{
    for (const Paragraph& paragraph : _paragraphs) {
        QList<QTextLayout::FormatRange> selections;
        // Clips the selection to this paragraph, in its own positions: 1 to 5 over a paragraph
        // that starts at 3 with 4 characters becomes 0 to 2. Where nothing overlaps, `begin` is
        // not below `end`.
        const int begin = std::max(0, selectionBegin - paragraph.start);
        const int end = std::min(int(paragraph.text.size()), selectionEnd - paragraph.start);
        if (begin < end) {
            selections.append({begin, end - begin, {}});
            selections.last().format.setBackground(toColor(SELECTION_COLOR));
        }
        paragraph.layout->draw(&painter, origin, selections);
    }
}

} // namespace kestrin
