#pragma once

namespace kestrin::demo {

class Canvas;

/// What the labels will lie on.
enum class Backdrop { Light, Dark };

/// Draws the labels that reach into the canvas.
void paintLabels(Canvas& canvas, Backdrop backdrop);

} // namespace kestrin::demo
