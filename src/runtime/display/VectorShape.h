#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Drawing.h"

namespace kestrin {

/// A display object that shows a vector drawing.
class VectorShape : public DisplayObject {
public:
    Drawing& drawing() { return _drawing; }
    const Drawing& drawing() const { return _drawing; }

    QRectF contentBounds() const override { return _drawing.bounds(); }
    bool contentContains(QPointF point) const override { return _drawing.contains(point); }
    void paintContent(QPainter& painter) const override { _drawing.paint(painter); }
    bool isContentOpaque() const override { return _drawing.isOpaqueRect(); }

private:
    Drawing _drawing{*this};
};

} // namespace kestrin
