#pragma once

#include "demo/world/Position.h"

#include <QRectF>
#include <QString>

#include <optional>

// The demo's world lies on "the plane": the spherical Mercator projection, moved and scaled so that the
// campus is at (0, 0) and one unit is one metre there. x grows to the east and y to the south.

namespace kestrin::demo {

inline constexpr double EQUATOR_METRES = 40'075'016.686;

/// The square on the plane that the tiles cover.
QRectF planeBounds();

/// Latitudes beyond the edges of the square are taken to those edges.
QPointF toPlane(Position position);
Position toPosition(QPointF point);

/// The great-circle distance between two points of the plane.
double metresBetween(QPointF a, QPointF b);

/// The point for two texts in degrees; none unless both are numbers on the globe.
std::optional<QPointF> parsePoint(const QString& lat, const QString& lng);

/// The same for one text "lat,lng", which formatPoint() writes.
std::optional<QPointF> parsePoint(const QString& text);
QString formatPoint(QPointF point);

} // namespace kestrin::demo
