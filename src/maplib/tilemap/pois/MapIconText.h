#pragma once

#include "runtime/display/DisplayContainer.h"
#include "runtime/text/TextFormat.h"

namespace kestrin::maplib {

/// One or two characters over the head of a pin. It is made with the pin's `width` and `height` and added
/// to the pin without being moved.
class MapIconText : public DisplayContainer {
public:
    MapIconText(const QString& text, double parentWidth, double parentHeight, QRgb color = 0xFFFFFF);

    const QString& text() const { return _text; }
    /// Only stores the text; `update` shows one.
    void setText(const QString& text) { _text = text; }
    /// Lays out the first two characters of a text, as a reader sees them.
    void update(const QString& text);

    double characterSize() const { return _characterSize; }
    QRgb color() const { return _color; }
    const TextFormat& textFormat() const { return _textFormat; }

private:
    QString _text;
    QSizeF _parentSize;
    QRgb _color;
    double _characterSize;
    TextFormat _textFormat;
};

} // namespace kestrin::maplib
