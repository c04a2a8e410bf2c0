#include "runtime/text/TextBound.h"

#include "runtime/text/OpenEmbeddings.h"
#include "runtime/text/TextCut.h"

#include <algorithm>
#include <limits>

namespace kestrin {
namespace {

/// A blank line between paragraphs is kept; longer runs are only height.
constexpr int KEPT_BREAKS_OF_A_RUN = 2;

bool isLineBreak(QChar character)
{
    return character == '\n' || character == '\r' || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

/// Whether a carriage return at the index is the first half of a break of two characters.
bool beginsPair(const QString& text, qsizetype index)
{
    return text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n';
}

/// Whether the code point at the index takes two units.
bool isPairAt(QStringView text, qsizetype index)
{
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
}

bool isWithin(const QString& text, TextBound bound)
{
    if (text.size() > bound.codePoints) {
        return false;
    }
    int breaks = 0;
    int run = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (!isLineBreak(text[index])) {
            run = 0;
            continue;
        }
        if (beginsPair(text, index)) {
            ++index;
        }
        if (++run > KEPT_BREAKS_OF_A_RUN || ++breaks >= bound.lines) {
            return false;
        }
    }
    return true;
}

/// The beginning of the text with its runs of breaks shortened and its lines counted.
struct FoldedLines {
    QString text;
    /// Whether it ends where the bounded text must, at the end of the text or before a line too many;
    /// otherwise it is only as much of the beginning as the code points can take.
    bool complete;
};

/// Enough units for any text of that many code points, and one more to tell where its last character ends;
/// as many as a string can hold for a bound beyond that.
qsizetype unitsEnoughFor(qsizetype codePoints)
{
    constexpr qsizetype MOST = std::numeric_limits<qsizetype>::max();
    return codePoints >= (MOST - 1) / 2 ? MOST : 2 * codePoints + 1;
}

FoldedLines foldLines(const QString& text, TextBound bound)
{
    // Reading no further keeps a long text as cheap as a short one.
    const qsizetype enough = unitsEnoughFor(bound.codePoints);
    QString folded;
    folded.reserve(enough < text.size() ? enough + 1 : text.size());
    int breaks = 0;
    int run = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (folded.size() >= enough && !folded.back().isHighSurrogate()) {
            return {folded, false};
        }
        const QChar character = text[index];
        if (!isLineBreak(character)) {
            run = 0;
            folded += character;
            continue;
        }
        const bool pair = beginsPair(text, index);
        if (++run <= KEPT_BREAKS_OF_A_RUN) {
            if (++breaks >= bound.lines) {
                return {folded, true};
            }
            folded += character;
            if (pair) {
                folded += '\n';
            }
        }
        if (pair) {
            ++index;
        }
    }
    return {folded, true};
}

QString beginningOf(const QString& text, TextBound bound)
{
    if (isWithin(text, bound)) {
        return text;
    }
    const FoldedLines folded = foldLines(text, bound);
    if (folded.complete && codePointsOf(folded.text) <= bound.codePoints) {
        return folded.text.size() == text.size() ? text : folded.text;
    }
    // Where the part that was read ends, the character may go on.
    qsizetype end = endWithinCodePoints(folded.text, bound.codePoints, !folded.complete);
    if (end == 0 && !folded.text.isEmpty()) {
        end = isPairAt(folded.text, 0) ? 2 : 1;
    }
    return folded.text.left(end);
}

} // namespace

QString boundedText(const QString& text, TextBound bound)
{
    const QString beginning = beginningOf(text, bound);
    const QString marks = closingMarksOf(beginning);
    return marks.isEmpty() ? beginning : beginning + marks;
}

} // namespace kestrin
