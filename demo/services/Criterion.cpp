/*
 * Turns the text of a filter into a folded pattern and compares names with it, folding them in the
 * same way.
 */
#include "demo/services/Criterion.h"

#include "demo/services/Wire.h"

#include <QRegularExpression>

namespace kestrin::demo {

Criterion::Criterion(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    // The possessive group takes doubled quotes in pairs, so a lone quote inside the text makes
    // the match fail.
    const QRegularExpression form(R"(^\s*N\s+(?i:like)\s*'((?:[^']|'')*+)'\s*$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        throw Refusal("The criterion is not understood");
    }
    _pattern = folded(match.captured(1).replace("''", "'"));
}

bool Criterion::matches(const QString& name) const
{
    const QString text = folded(name);

    // Entry n says whether the pattern so far matches the first n characters.
    std::vector<bool> matched(text.size() + 1, false);
    matched[0] = true;
    for (const QChar symbol : _pattern) {
        std::vector<bool> next(matched.size(), false);
        next[0] = symbol == '%' && matched[0];
        for (qsizetype n = 1; n <= text.size(); ++n) {
            // For "%" the entry before, in the same row, lets it take one more character. Matching
            // "b%" with "bo" goes from 100 to 010 to 011, and the last entry decides.
            next[n] = symbol == '%' ? matched[n] || next[n - 1]
                                    : matched[n - 1] && (symbol == '_' || symbol == text[n - 1]);
        }
        matched = std::move(next);
    }
    return matched.back();
}

} // namespace kestrin::demo
