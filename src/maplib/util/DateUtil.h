#pragma once

#include <QDateTime>
#include <QString>

namespace kestrin::maplib::DateUtil {

/// Reads a W3C date-time with its zone, such as "2011-03-01T10:20:30.25+01:00", as a time in UTC.
/// Raises for a text that it cannot read, which includes one without a time or without a zone.
QDateTime parseW3CDTF(const QString& text);

} // namespace kestrin::maplib::DateUtil
