#include "runtime/text/TextBlock.h"

#include "runtime/display/Paint.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

/// Stands for "no wrap", and is well within what Qt's fixed-point lengths can hold.
constexpr double LONGEST_LINE = 1e6;
constexpr QRgb SELECTION_COLOR = 0xB3D4FC;
/// Longer than any word of a real text.
constexpr int LONGEST_WORD = 100;

QTextCharFormat charFormatOf(const TextFormat& format)
{
    QTextCharFormat charFormat;
    charFormat.setFont(format.toFont());
    charFormat.setForeground(toColor(format.color.value_or(0)));
    return charFormat;
}

QTextOption optionOf(QTextOption::WrapMode mode)
{
    QTextOption option;
    option.setWrapMode(mode);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

/// The positions after which Qt may end a line, in order, and the end of the text.
std::vector<int> breakOpportunities(const QString& text)
{
    std::vector<int> positions;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype position = finder.toNextBoundary(); position > 0; position = finder.toNextBoundary()) {
        positions.push_back(int(position));
    }
    positions.push_back(int(text.size()));
    return positions;
}

} // namespace

TextBlock::TextBlock(const StyledText& runs, const TextFormat& fallback, double width, bool wrap)
{
    split(runs, fallback);
    for (Paragraph& paragraph : _paragraphs) {
        breakLines(paragraph, wrap ? std::clamp(width, 1.0, LONGEST_LINE) : LONGEST_LINE);
    }
    align(std::clamp(width, std::min(_size.width(), LONGEST_LINE), LONGEST_LINE));
}

void TextBlock::split(const StyledText& runs, const TextFormat& fallback)
{
    _paragraphs.push_back({.format = fallback});
    for (const TextRun& run : runs) {
        const QTextCharFormat charFormat = charFormatOf(run.format);
        bool continues = true;
        for (const QString& piece : QString(run.text).replace('\r', ' ').split('\n')) {
            if (!std::exchange(continues, false)) {
                _paragraphs.push_back(
                    {.start = _paragraphs.back().start + int(_paragraphs.back().text.size()) + 1});
            }
            Paragraph& paragraph = _paragraphs.back();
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
    static const QTextOption atWords = optionOf(QTextOption::WrapAtWordBoundaryOrAnywhere);
    static const QTextOption anywhere = optionOf(QTextOption::WrapAnywhere);
    paragraph.layout = std::make_unique<QTextLayout>(paragraph.text, paragraph.format.toFont());
    QTextLayout& layout = *paragraph.layout;
    layout.setFormats(paragraph.ranges);
    layout.setCacheEnabled(true);

    // For a line that begins inside a word, Qt measures all the rest of the word before it gives up and
    // breaks anywhere, which takes time in the square of a long word's length. A line that begins far from
    // its word's end breaks anywhere from the start, and so ends where Qt would have ended it.
    const std::vector<int> breaks = breakOpportunities(paragraph.text);
    auto wordEnd = breaks.begin();
    int lineStart = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        wordEnd = std::upper_bound(wordEnd, breaks.end() - 1, lineStart);
        const bool insideLongWord = *wordEnd - lineStart > LONGEST_WORD;
        layout.setTextOption(insideLongWord ? anywhere : atWords);
        line.setLineWidth(width);
        lineStart = line.textStart() + line.textLength();
        if (insideLongWord && lineStart > *wordEnd) {
            // The rest of the word fits, so the line ends where a later word allows.
            layout.setTextOption(atWords);
            line.setLineWidth(width);
            lineStart = line.textStart() + line.textLength();
        }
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
