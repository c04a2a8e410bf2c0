#pragma once

#include <QString>

namespace kestrin::maplib::TextUtil {

/// Removes every blank; other white space stays.
QString removeSpaces(QString text);

/// Parts a number of ten characters with dots, as in "555.010.0123". Every result ends in four blanks.
QString formatPhone(QString text);

} // namespace kestrin::maplib::TextUtil
