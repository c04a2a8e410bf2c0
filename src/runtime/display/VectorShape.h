#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Drawing.h"

#include <memory>

namespace kestrin {

/// A display object that shows a vector drawing.
class VectorShape : public DisplayObject {
public:
    /// Made when first asked for, as most containers draw nothing of their own.
    Drawing& drawing() { return made(); }
    const Drawing& drawing() const { return made(); }
    /// Whether the drawing holds anything, without making one.
    bool hasDrawing() const { return _drawing && !_drawing->isEmpty(); }
    /// Clears the drawing, if there is one.
    void clearDrawing()
    {
        if (_drawing) {
            _drawing->clear();
        }
    }

    QRectF contentBounds() const override { return _drawing ? _drawing->bounds() : QRectF(); }
    bool contentContains(QPointF point) const override { return _drawing && _drawing->contains(point); }
    void paintContent(QPainter& painter) const override
    {
        if (_drawing) {
            _drawing->paint(painter);
        }
    }
    bool isContentOpaque() const override { return _drawing && _drawing->isOpaqueRect(); }

private:
    Drawing& made() const
    {
        if (!_drawing) {
            _drawing = std::make_unique<Drawing>(const_cast<VectorShape&>(*this));
        }
        return *_drawing;
    }

    mutable std::unique_ptr<Drawing> _drawing;
};

} // namespace kestrin
