#pragma once

#include "maplib/tilemap/RectLL.h"

/// Containment tests that count the edges as inside. A rectangle across the 180th meridian holds nothing.
namespace kestrin::maplib::BoundsChecker {

bool pointInRect(const LatLng& point, const RectLL& rect);
bool rectInRect(const RectLL& inner, const RectLL& outer);

} // namespace kestrin::maplib::BoundsChecker
