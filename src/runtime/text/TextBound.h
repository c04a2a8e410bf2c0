#pragma once

#include <QString>

namespace kestrin {

/// How much of a text from outside the system keeps, so that no text costs a screen more than an ordinary
/// one.
struct TextBound {
    /// Counted in code points, so that each mark that a character carries counts.
    qsizetype codePoints;
    int lines;
};

/// The text itself when it is within the bound. Otherwise its beginning: each run of more than two line
/// breaks keeps its first two, the text ends before the break that would begin a line too many, and it is cut
/// between two characters as a reader sees them (`characterBoundaries`) so that it keeps no more code points
/// than the bound. A first character that alone is longer than the bound keeps only its first code point.
/// Either way the text then closes every embedding, override and isolate that it leaves open, so that what
/// follows it on its line is laid out outside them. Those closing marks come on top of the bound: they take
/// no room on a screen.
QString boundedText(const QString& text, TextBound bound);

} // namespace kestrin
