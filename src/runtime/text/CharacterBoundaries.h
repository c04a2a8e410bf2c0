#pragma once

#include <QStringView>

#include <vector>

namespace kestrin {

/// The places where the text may be cut without breaking a character as a reader sees it, in order: after
/// each grapheme, so never between the two halves of a surrogate pair, nor between an emoji and its skin
/// tone, the parts joined to it or its variation selector, nor between the two halves of a flag. The text's
/// end is the last place; its start is not given.
std::vector<qsizetype> characterBoundaries(QStringView text);

} // namespace kestrin
