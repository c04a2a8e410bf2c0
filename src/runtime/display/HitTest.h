#pragma once

#include <QPointF>

namespace kestrin {

class DisplayObject;

/// The topmost visible object, at or inside `top` and outside `ignored`, that has drawn at a point of
/// `top`'s own coordinates.
DisplayObject* drawnObjectAt(const DisplayObject& top, QPointF point, const DisplayObject* ignored = nullptr);

/// The object that gets the pointer events of that point. What takes no events lets them through.
DisplayObject* pointerTargetAt(const DisplayObject& top, QPointF point);

} // namespace kestrin
