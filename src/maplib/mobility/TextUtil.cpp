#include "maplib/mobility/TextUtil.h"

#include "runtime/text/CharacterBoundaries.h"

#include <algorithm>

namespace kestrin::maplib::TextUtil {

QString removeSpaces(QString text)
{
    return text.remove(' ');
}

QString formatPhone(QString text)
{
    constexpr int FULL_NUMBER_LENGTH = 10;
    if (text.size() == FULL_NUMBER_LENGTH) {
        if (const qsizetype hyphen = text.indexOf('-'); hyphen >= 0) {
            text.remove(hyphen, 1);
        }
        // A service's number may hold anything, and a dot must not part a character as a reader sees it.
        const std::vector<qsizetype> ends = characterBoundaries(text);
        if (std::ranges::binary_search(ends, 3) && std::ranges::binary_search(ends, 6)) {
            text = text.left(3) + '.' + text.mid(3, 3) + '.' + text.mid(6);
        }
    }
    return text + "    ";
}

} // namespace kestrin::maplib::TextUtil
