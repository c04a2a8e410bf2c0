#pragma once

#include <QPolygonF>

namespace kestrin::maplib {

/// The side of its chord on which an arc lies.
enum class Bow { North, South };

/// The circular arc of that many degrees between two pixels, from west to east, sampled the more finely the
/// higher the zoom level. It is the bare chord where there is no such arc.
QPolygonF geodesicArc(QPointF from, QPointF to, double degrees, Bow bow, int zoom);

} // namespace kestrin::maplib
