/*
 * Cuts text between characters as a reader sees them: by their count, by code points or by a
 * caller's test of fit. The possible places come from `characterBoundaries`. The functions that
 * return a cut text build it with `closedCut`, so what follows does not inherit an open direction.
 */
#include "runtime/text/TextCut.h"

#include "runtime/text/CharacterBoundaries.h"
#include "runtime/text/OpenEmbeddings.h"

namespace kestrin {

QString closedCut(QStringView kept, QStringView suffix, QStringView shown)
{
    const QString marks = closingMarksOf(shown);
    QString cut;
    cut.reserve(kept.size() + marks.size() + suffix.size());
    return cut.append(kept).append(marks).append(suffix);
}

std::optional<qsizetype> endOfCharacters(QStringView text, qsizetype count)
{
    const std::vector<qsizetype> ends = characterBoundaries(text);
    // With exactly `count` characters nothing needs cutting, so that gives none too; past this
    // check the index `count - 1` is in range.
    if (qsizetype(ends.size()) <= count) {
        return std::nullopt;
    }
    return count > 0 ? ends[size_t(count - 1)] : 0;
}

qsizetype codePointsOf(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // A low surrogate is skipped only right after a high one, so an unpaired surrogate counts
        // as one code point.
        if (!text[index].isLowSurrogate() || index == 0 || !text[index - 1].isHighSurrogate()) {
            ++count;
        }
    }
    return count;
}

qsizetype endWithinCodePoints(QStringView text, qsizetype count, bool goesOn)
{
    qsizetype end = 0;
    qsizetype codePoints = 0;
    for (const qsizetype next : characterBoundaries(text)) {
        codePoints += codePointsOf(text.sliced(end, next - end));
        // Checked before `end` moves, so a character is kept whole or not at all: a letter with
        // one combining mark takes 2, and a `count` of 1 then gives 0.
        if (codePoints > count || (goesOn && next == text.size())) {
            break;
        }
        end = next;
    }
    return end;
}

QString firstCharacters(const QString& text, qsizetype count)
{
    const std::optional<qsizetype> end = endOfCharacters(text, count);
    return end ? closedCut(QStringView(text).first(*end)) : text;
}

std::optional<QString> longestFittingCut(QStringView text, QStringView suffix,
                                         const std::function<bool(const QString&)>& fits)
{
    std::vector<qsizetype> cuts = characterBoundaries(text);
    // Place 0 lets the suffix stand alone.
    cuts.insert(cuts.begin(), 0);
    const auto cutAt = [&](qsizetype cut) { return closedCut(text.first(cuts[size_t(cut)]), suffix); };
    // The longest cut known to fit, and the shortest known not to.
    qsizetype fitting = -1;
    auto tooLong = qsizetype(cuts.size());
    std::optional<QString> found;
    // `found` always belongs to `fitting`. Three characters make four places: the bounds start at
    // -1 and 4, and place 1 is tried first.
    while (tooLong - fitting > 1) {
        const qsizetype cut = (fitting + tooLong) / 2;
        QString tried = cutAt(cut);
        if (fits(tried)) {
            fitting = cut;
            found = std::move(tried);
        } else {
            tooLong = cut;
        }
    }
    return found;
}

} // namespace kestrin
