#include "runtime/text/CharacterBoundaries.h"

#include <QTextBoundaryFinder>

namespace kestrin {
namespace {

bool isPairAt(QStringView text, qsizetype index)
{
    return index + 1 < text.size() && text[index].isHighSurrogate() && text[index + 1].isLowSurrogate();
}

bool isRegionalIndicatorAt(QStringView text, qsizetype index)
{
    constexpr char32_t FIRST = 0x1F1E6;
    constexpr char32_t LAST = 0x1F1FF;
    return isPairAt(text, index) &&
           QChar::surrogateToUcs4(text[index], text[index + 1]) - FIRST <= LAST - FIRST;
}

/// Emoji, digits, punctuation and marks that go with any script.
bool belongsToNoScript(QStringView text, qsizetype index)
{
    const char32_t codePoint =
        isPairAt(text, index) ? QChar::surrogateToUcs4(text[index], text[index + 1]) : text[index].unicode();
    const QChar::Script script = QChar::script(codePoint);
    return script == QChar::Script_Common || script == QChar::Script_Inherited;
}

/// Sets, for each place from `from` up to before `to`, whether Qt finds a grapheme boundary there in the text
/// from `from` on alone.
void findGraphemes(QStringView text, qsizetype from, qsizetype to, std::vector<bool>& boundaries)
{
    std::fill(boundaries.begin() + from + 1, boundaries.begin() + to, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.sliced(from, to - from));
    for (qsizetype next = finder.toNextBoundary(); next > 0 && from + next < to;
         next = finder.toNextBoundary()) {
        boundaries[size_t(from + next)] = true;
    }
}

} // namespace

std::vector<qsizetype> characterBoundaries(QStringView text)
{
    if (text.isEmpty()) {
        return {};
    }
    std::vector<bool> boundaries(size_t(text.size()) + 1, false);
    findGraphemes(text, 0, text.size(), boundaries);
    boundaries.back() = true;

    // Qt tailors the graphemes of Thai, Khmer, Tibetan and the Indic scripts syllable by syllable, and lets
    // its tailoring run on over the emoji, digits and marks that follow them, which it then parts at every
    // code unit. Those characters belong to no script, so the plain rules that Qt keeps for them elsewhere
    // hold.
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype start = index;
        while (index < text.size() && belongsToNoScript(text, index)) {
            index += isPairAt(text, index) ? 2 : 1;
        }
        if (index > start) {
            findGraphemes(text, start, index, boundaries);
        } else {
            index += isPairAt(text, index) ? 2 : 1;
        }
    }

    // After an emoji, Qt pairs the halves of flags one off, so each run of them is paired from its start.
    for (qsizetype index = 0; index < text.size(); index += isPairAt(text, index) ? 2 : 1) {
        for (qsizetype half = 0; isRegionalIndicatorAt(text, index); index += 2, ++half) {
            boundaries[size_t(index)] = half == 0 ? boundaries[size_t(index)] : half % 2 == 0;
        }
    }

    std::vector<qsizetype> places;
    for (qsizetype place = 1; place <= text.size(); ++place) {
        if (boundaries[size_t(place)] && !isPairAt(text, place - 1)) {
            places.push_back(place);
        }
    }
    return places;
}

} // namespace kestrin
