#pragma once

#include "maplib/LatLngCollection.h"

#include <QString>

/// The compressed polyline text of route and overlay shapes. Both operations raise for a precision
/// other than the two below.
namespace kestrin::maplib::EncodeDecode {

inline const QString PRECISION_5 = "cmp";
inline const QString PRECISION_6 = "cmp6";

/// Coordinates are floored to the precision, not rounded.
QString doEncode(const LatLngCollection& points, const QString& precision);

/// Any text decodes: where it ends inside a point, the missing steps are zero. Junk gives finite
/// points that may lie off the globe.
LatLngCollection doDecode(const QString& text, const QString& precision);

} // namespace kestrin::maplib::EncodeDecode
