#pragma once

#include "maplib/LatLng.h"

#include <QPointF>

namespace kestrin::maplib {

class TileMap;

/// The centres that keep a tapped place under the finger through a zoom by one level.
namespace FocalPoint {

LatLng getZoomInFocalPoint(QPointF tap, const TileMap& map);
LatLng getZoomOutFocalPoint(QPointF tap, const TileMap& map);

} // namespace FocalPoint

} // namespace kestrin::maplib
