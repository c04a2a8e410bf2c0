#include "runtime/text/LineBreaker.h"

#include "runtime/text/CharacterBoundaries.h"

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

/// How many of the characters' ends before the one where Qt ended a line are tried.
constexpr int TRIED_ENDS = 4;
/// Wider than any line that a text of this system lays out.
constexpr double WIDEST = 1e6;

int endOf(const QTextLine& line)
{
    return line.textStart() + line.textLength();
}

/// Lays the line out at the least width from `least` to `most` at which it reaches the place, if it reaches
/// it at all, and tells whether it then ends there.
bool endsAt(QTextLine& line, qsizetype place, double least, double most)
{
    line.setLineWidth(most);
    if (endOf(line) < place) {
        return false;
    }
    // Qt measures widths in 64ths of a pixel.
    while (most - least > 1.0 / 64) {
        const double middle = (least + most) / 2;
        line.setLineWidth(middle);
        (endOf(line) >= place ? most : least) = middle;
    }
    line.setLineWidth(most);
    return endOf(line) == place;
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
    endOnWholeCharacter(line);
    return line;
}

void LineBreaker::endOnWholeCharacter(QTextLine& line)
{
    if (_lineStart >= _layout.text().size()) {
        return;
    }
    // Qt ends a line only where its own older tables allow, which part some characters: between its
    // graphemes in a long word, and between the words that it finds in Thai, which it lets run on over the
    // emoji after them. So the line is narrowed to end at a character's end that Qt allows, or else widened.
    if (_characterEnds.empty()) {
        _characterEnds = characterBoundaries(_layout.text());
    }
    const auto next = std::upper_bound(_characterEnds.cbegin(), _characterEnds.cend(), qsizetype(_lineStart));
    if (next != _characterEnds.cbegin() && *(next - 1) == _lineStart) {
        return;
    }
    bool ended = false;
    for (auto end = next;
         !ended && end != _characterEnds.cbegin() && *(end - 1) > line.textStart() && next - end < TRIED_ENDS;
         --end) {
        ended = endsAt(line, *(end - 1), 0, _width);
    }
    // A character wider than the line has the line to itself.
    if (!ended && !endsAt(line, *next, _width, WIDEST)) {
        line.setLineWidth(_width);
    }
    _lineStart = endOf(line);
}

} // namespace kestrin
