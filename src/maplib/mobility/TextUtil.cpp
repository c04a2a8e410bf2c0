#include "maplib/mobility/TextUtil.h"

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
        text = text.left(3) + '.' + text.mid(3, 3) + '.' + text.mid(6);
    }
    return text + "    ";
}

} // namespace kestrin::maplib::TextUtil
