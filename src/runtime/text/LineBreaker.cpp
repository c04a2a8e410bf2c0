#include "runtime/text/LineBreaker.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace kestrin {
namespace {

/// Longer than any word of a real text.
constexpr int LONGEST_WORD = 100;

QTextOption withWrapMode(QTextOption option, QTextOption::WrapMode mode)
{
    option.setWrapMode(mode);
    return option;
}

/// Qt's finder joins numbers with the blanks between them, but a layout ends a line after any blank.
std::vector<int> breakOpportunities(const QString& text)
{
    std::vector<int> positions;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype boundary = finder.toNextBoundary();
    for (qsizetype position = 1; position < text.size(); ++position) {
        if (position == boundary) {
            boundary = finder.toNextBoundary();
        } else if (!text[position - 1].isSpace()) {
            continue;
        }
        positions.push_back(int(position));
    }
    positions.push_back(int(text.size()));
    return positions;
}

} // namespace

LineBreaker::LineBreaker(QTextLayout& layout, double width)
    : _layout(layout),
      _width(width),
      _atWords(withWrapMode(layout.textOption(), QTextOption::WrapAtWordBoundaryOrAnywhere)),
      _anywhere(withWrapMode(layout.textOption(), QTextOption::WrapAnywhere)),
      _breaks(breakOpportunities(layout.text())),
      _wordEnd(_breaks.cbegin())
{
}

QTextLine LineBreaker::nextLine()
{
    QTextLine line = _layout.createLine();
    if (!line.isValid()) {
        return line;
    }
    // For a line that begins inside a word, Qt measures all the rest of the word before it gives up and
    // breaks anywhere, which takes time in the square of a long word's length. A line that begins far from
    // its word's end breaks anywhere from the start, and so ends where Qt would have ended it.
    _wordEnd = std::upper_bound(_wordEnd, _breaks.cend() - 1, _lineStart);
    const bool insideLongWord = *_wordEnd - _lineStart > LONGEST_WORD;
    _layout.setTextOption(insideLongWord ? _anywhere : _atWords);
    line.setLineWidth(_width);
    _lineStart = line.textStart() + line.textLength();
    if (insideLongWord && _lineStart > *_wordEnd) {
        // The rest of the word fits, so the line ends where a later word allows.
        _layout.setTextOption(_atWords);
        line.setLineWidth(_width);
        _lineStart = line.textStart() + line.textLength();
    }
    return line;
}

} // namespace kestrin
