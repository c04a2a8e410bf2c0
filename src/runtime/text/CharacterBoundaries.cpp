#include "runtime/text/CharacterBoundaries.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace kestrin {
namespace {

constexpr char16_t ZERO_WIDTH_JOINER = 0x200D;

struct IteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

using CharacterIterator = std::unique_ptr<UBreakIterator, IteratorCloser>;

/// ICU's finder of graphemes under Unicode's rules, made once a thread, since making one costs far more than
/// the text that it is set on. None when ICU cannot make one.
UBreakIterator* characterIterator()
{
    thread_local const CharacterIterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        CharacterIterator made(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

/// Whether the mark joins the consonant after it to the one before it, into one syllable that Unicode 15's
/// rules part: Khmer's coeng and Myanmar's virama, which stack the next consonant, and Sinhala's virama with
/// a joiner after it, which makes a conjunct. ICU itself keeps the conjuncts of the Indic scripts whole.
bool isLinker(char16_t mark, bool joined)
{
    switch (mark) {
    case 0x1039: // Myanmar
    case 0x17D2: // Khmer
        return true;
    case 0x0DCA: // Sinhala
        return joined;
    default:
        return false;
    }
}

/// Whether the place lies inside a syllable that a linker holds together: after it, and a joiner that may
/// follow it, and before a letter of its script.
bool linksSyllable(QStringView text, qsizetype place)
{
    const bool joined = place > 1 && text[place - 1] == ZERO_WIDTH_JOINER;
    const QChar mark = text[place - (joined ? 2 : 1)];
    const QChar next = text[place];
    return isLinker(mark.unicode(), joined) && next.isLetter() && next.script() == mark.script();
}

/// The places after each code point, for want of ICU.
std::vector<qsizetype> codePointEnds(QStringView text)
{
    std::vector<qsizetype> places;
    for (qsizetype place = 1; place <= text.size(); ++place) {
        if (place == text.size() || !text[place].isLowSurrogate() || !text[place - 1].isHighSurrogate()) {
            places.push_back(place);
        }
    }
    return places;
}

} // namespace

std::vector<qsizetype> characterBoundaries(QStringView text)
{
    UBreakIterator* const iterator = characterIterator();
    if (iterator == nullptr) {
        return codePointEnds(text);
    }
    std::vector<qsizetype> places;
    // ICU reads at most as many units as an int counts; a longer text goes on from the last place found.
    constexpr qsizetype MOST = std::numeric_limits<int32_t>::max();
    for (qsizetype start = 0; start < text.size();) {
        const auto length = int32_t(std::min(text.size() - start, MOST));
        const bool last = start + length == text.size();
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(iterator, text.utf16() + start, length, &status);
        if (U_FAILURE(status)) {
            return codePointEnds(text);
        }
        const size_t found = places.size();
        for (int32_t next = ubrk_next(iterator); next != UBRK_DONE; next = ubrk_next(iterator)) {
            const qsizetype place = start + next;
            if (next == length || !linksSyllable(text, place)) {
                places.push_back(place);
            }
        }
        if (!last && places.size() > found + 1) {
            // The end of what ICU read is no place of the text, unless one character fills all of it.
            places.pop_back();
        }
        start = places.back();
    }
    // The iterator is left on no text that may go away.
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, u"", 0, &status);
    return places;
}

} // namespace kestrin
