#pragma once

#include <QString>

namespace kestrin::demo {

/// The filter of a place search. Its only form is N LIKE 'pattern', in which a quote is doubled, "%" stands
/// for any text and "_" for any character. Letter case and accents do not count.
class Criterion {
public:
    /// The empty text lets every name pass; any other form is refused.
    explicit Criterion(const QString& text);

    bool matches(const QString& name) const;

private:
    QString _pattern = "%";
};

} // namespace kestrin::demo
