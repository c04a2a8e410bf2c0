#pragma once

#include "runtime/display/VectorShape.h"

#include <memory>

namespace kestrin {

/// A display object that shows the drawing of a vector shape which it shares with other objects, so that
/// many objects that look alike hold one drawing. The shape is drawn on only before it is shared.
class SharedVectorShape : public DisplayObject {
public:
    const std::shared_ptr<const VectorShape>& shape() const { return _shape; }
    void setShape(std::shared_ptr<const VectorShape> shape)
    {
        _shape = std::move(shape);
        invalidate();
    }

    QRectF contentBounds() const override { return _shape ? _shape->contentBounds() : QRectF(); }
    bool contentContains(QPointF point) const override { return _shape && _shape->contentContains(point); }
    void paintContent(QPainter& painter) const override
    {
        if (_shape) {
            _shape->paintContent(painter);
        }
    }
    bool isContentOpaque() const override { return _shape && _shape->isContentOpaque(); }

private:
    std::shared_ptr<const VectorShape> _shape;
};

} // namespace kestrin
