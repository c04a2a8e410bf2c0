#pragma once

#include <QString>

namespace kestrin {

/// Numbers of up to five digits, each followed by a blank: the text of that length that is laid out and cut
/// as prose is.
inline QString ordinaryWords(qsizetype length)
{
    QString text;
    for (int word = 0; text.size() < length; ++word) {
        text += QString::number(word * 7919 % 100'000) + ' ';
    }
    return text.left(length);
}

} // namespace kestrin
