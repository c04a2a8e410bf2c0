#pragma once

namespace kestrin::demo {

class Canvas;

/// The world as if photographed from above, with the sun in the north-west.
void paintSatellite(Canvas& canvas);

} // namespace kestrin::demo
