#pragma once

#include "runtime/display/DisplayContainer.h"

#include <memory>

namespace kestrin::maplib {

class PointerBoxStyle;

/// The backdrop of a default window: a bordered box with a pointer, over a blurred shadow.
class PointerBox : public DisplayContainer {
public:
    struct Colors {
        QRgb background = 0;
        QRgb shadow = 0;
    };

    PointerBox();

    /// The rectangle is the box with its border, without the pointer.
    void draw(const PointerBoxStyle& style, const QRectF& rect, bool pointerUp, Colors colors);
    bool pointsUp() const { return _pointsUp; }

private:
    std::shared_ptr<VectorShape> _shadow;
    std::shared_ptr<VectorShape> _box;
    bool _pointsUp = false;
};

} // namespace kestrin::maplib
