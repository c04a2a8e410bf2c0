#pragma once

#include "runtime/text/TextFormat.h"

#include <vector>

namespace kestrin {

struct TextRun {
    QString text;
    TextFormat format;
};

using StyledText = std::vector<TextRun>;

/// Reads font (face, size, color), b, i, u, a, p (align), br and character references; a newline breaks the
/// line. Other tags are dropped and unclosed ones tolerated, so any text can be read and none loads anything.
StyledText parseSimpleHtml(const QString& html, const TextFormat& base = {});

/// A text without tags as it is shown: with its character references resolved.
struct ResolvedText {
    QString text;
    /// For each place of the text, its end included, where it begins in the text that was resolved.
    std::vector<qsizetype> sources;
};

ResolvedText resolvedText(QStringView html);

/// Turns "&", "<" and ">" into character references, so that a text cannot act as markup.
QString escapeHtml(const QString& text);

} // namespace kestrin
