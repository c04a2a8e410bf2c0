#pragma once

#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/PointerBoxStyle.h"
#include "runtime/text/TextFormat.h"

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

class PointerBox;

/// A title line above a text or a display object, in a box that points at the POI's icon from above or, at
/// the top of the map, from below. Its text can be selected, and `TextEvent::LINK` reaches its listeners.
class DefaultInfoWindow : public InfoWindow, public PointerBoxStyle {
public:
    explicit DefaultInfoWindow(TileMap& map);

    int orientation() const override { return orientationOf(*this, _boxSize); }
    QPointF getPosition() const override { return positionOf(*this, _boxSize.height()); }
    void setTitle(const std::optional<QString>& title) override;
    void setContent(const WindowContent& content) override;
    double maxWidth() const override { return contentFieldWidth(); }
    void setMaxWidth(double width) override { setContentFieldWidth(width); }
    void setSelectable() override;

    /// The title's font, size and weight come back at the next drawing.
    void setTitleTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat getTitleTextFormat(int begin = -1, int end = -1) const;
    /// The format of a plain text from now on; a text with markup takes none.
    void setContentTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat getContentTextFormat(int begin = -1, int end = -1) const;

    double contentBackgroundAlpha() const { return backgroundAlpha(); }
    void setContentBackgroundAlpha(double alpha) { setBackgroundAlpha(alpha); }
    /// The gap between the title row and the content.
    double contentTitleBuffer() const { return _contentTitleBuffer; }
    void setContentTitleBuffer(double gap) { setLength(_contentTitleBuffer, gap); }
    /// Where a text wraps. A display object brings its own width.
    double contentFieldWidth() const { return _contentFieldWidth; }
    void setContentFieldWidth(double width) { setLength(_contentFieldWidth, width); }

    void redraw() { draw(); }

    // Library-internal
    TextField& titleField() const { return *_titleField; }
    TextField& contentField() const { return *_contentField; }
    /// The box without its pointer, in the window's coordinates.
    QRectF boxRect() const { return {{boxLeft(_centredWidth), 0}, _boxSize}; }

protected:
    void onClickedClosed() override;
    void prepareToShow() override;
    /// Fits the title and works out the size of the box.
    virtual void placeItems();
    virtual void draw();

private:
    std::shared_ptr<TextField> addTextField(const TextFormat& format);
    QSizeF fitContent();
    double fitTitle();
    double closeButtonRoom() const;
    void arrangeItems();

    std::shared_ptr<PointerBox> _box;
    std::shared_ptr<VectorShape> _titleBackground;
    std::shared_ptr<TextField> _titleField;
    std::shared_ptr<TextField> _contentField;
    TextFormat _contentFormat;
    double _contentTitleBuffer = 5;
    double _contentFieldWidth = 300;
    QSizeF _boxSize{0, 0};
    /// The width that is centred on the pointer: the content's, or that of a title standing alone.
    double _centredWidth = 0;
};

} // namespace kestrin::maplib
