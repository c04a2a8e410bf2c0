#pragma once

#include "maplib/tilemap/PointerBoxStyle.h"
#include "maplib/tilemap/RolloverWindow.h"
#include "runtime/text/TextFormat.h"

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

class PointerBox;

/// One line of text, or a display object, in a box that points at the POI's icon from above or, at the top of
/// the map, from below. A text is cut to `maxWidth`, and marked when a tap would show more.
class DefaultRolloverWindow : public RolloverWindow, public PointerBoxStyle {
public:
    explicit DefaultRolloverWindow(TileMap& map);

    int orientation() const override;
    QPointF getPosition() const override { return positionOf(*this, boxRect().height()); }
    /// Also sets the vertical margin that suits the kind of content.
    void setContent(const WindowContent& content) override;
    /// Cuts the text anew.
    void setMaxWidth(double width) override;

    /// The format of a plain text from now on; a text with markup takes none.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    QRgb backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(QRgb color) { _backgroundColor = color; }
    TextField& contentField() const { return *_contentField; }

    void redraw() { draw(); }

    // Library-internal
    /// The box without its pointer, in the window's coordinates.
    QRectF boxRect() const;

protected:
    /// For derived windows: called before drawing when the content, a margin or the border has changed.
    virtual void placeItems() {}
    virtual void draw();

private:
    DisplayObject& shownContent() const;
    void showText(const QString& html);

    std::shared_ptr<PointerBox> _box;
    std::shared_ptr<TextField> _contentField;
    TextFormat _textFormat;
    QRgb _backgroundColor = 0xFFFFFF;
};

} // namespace kestrin::maplib
