#pragma once

#include <QPolygonF>

namespace kestrin::maplib {

/// The line without the corners that lie within `tolerance` of the stretch drawn past them, by the
/// Douglas-Peucker method. Its ends always stay.
QPolygonF simplifiedLine(const QPolygonF& line, double tolerance);

} // namespace kestrin::maplib
