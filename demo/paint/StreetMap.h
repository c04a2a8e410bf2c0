#pragma once

namespace kestrin::demo {

class Canvas;

/// The street map without its labels.
void paintStreetMap(Canvas& canvas);

/// The borders and roads that go over the satellite picture, on a transparent ground and without labels.
void paintHybridLines(Canvas& canvas);

} // namespace kestrin::demo
