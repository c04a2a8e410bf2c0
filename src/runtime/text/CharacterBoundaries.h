#pragma once

#include <QStringView>

#include <vector>

namespace kestrin {

/// The places where the text may be cut without breaking a character as a reader sees it, in order: the
/// boundaries of its graphemes under Unicode 15's rules (UAX #29, as ICU 72 finds them, which also keeps the
/// conjuncts of the Indic scripts whole). So it is never cut inside a surrogate pair, between a letter and
/// its marks, an emoji and its skin tone, the parts joined to it or its variation selector, nor between the
/// two halves of a flag. Where a script stacks or joins a consonant to the one before it and those rules part
/// them (a Khmer coeng, a Myanmar virama, a Sinhala virama with a joiner), the syllable is kept whole too.
/// The text's end is the last place; its start is not given.
std::vector<qsizetype> characterBoundaries(QStringView text);

} // namespace kestrin
