#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kestrin {

/// How every cut of a text that is shown ends: `kept`, a beginning that ends where two characters as a reader
/// sees them meet (`characterBoundaries`), then the marks that close every embedding, override and isolate
/// that it leaves open (`closingMarksOf`), then the suffix, which so stands outside them. `shown` is `kept`
/// as it is shown, for a text that may write those marks as character references; otherwise `kept` itself.
QString closedCut(QStringView kept, QStringView suffix, QStringView shown);
inline QString closedCut(QStringView kept, QStringView suffix = {})
{
    return closedCut(kept, suffix, kept);
}

/// Where the text's first `count` characters as a reader sees them end; none when it has no more.
std::optional<qsizetype> endOfCharacters(QStringView text, qsizetype count);

/// How many code points the text holds, a surrogate pair being one.
qsizetype codePointsOf(QStringView text);

/// Where the longest beginning of the text ends that ends where two characters as a reader sees them meet and
/// holds at most `count` code points: 0 when its first character alone holds more. With `goesOn` the text is
/// the beginning of a longer one, so its last character may go on and is never kept.
qsizetype endWithinCodePoints(QStringView text, qsizetype count, bool goesOn = false);

/// The text's first `count` characters as a reader sees them, closed (`closedCut`); the text itself when it
/// has no more.
QString firstCharacters(const QString& text, qsizetype count);

/// The longest beginning of the text that `fits` takes once it is closed and followed by the suffix
/// (`closedCut`), cut where two characters meet; none when not even the suffix alone fits. It halves over the
/// places, so a long text costs few tries, and so takes no cut to be narrower than a shorter one.
std::optional<QString> longestFittingCut(QStringView text, QStringView suffix,
                                         const std::function<bool(const QString&)>& fits);

} // namespace kestrin
