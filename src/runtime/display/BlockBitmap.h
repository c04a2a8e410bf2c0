#pragma once

#include "runtime/display/BlockPicture.h"
#include "runtime/display/DisplayObject.h"

namespace kestrin {

/// A display object that shows a block picture at its own size. It takes the pointer over the whole picture,
/// the blocks that were left out too, as a bitmap does.
class BlockBitmap : public DisplayObject {
public:
    const BlockPicture& picture() const { return _picture; }
    /// Nothing changes for a copy of the picture shown.
    void setPicture(BlockPicture picture);
    /// Whether a scaled or turned picture is smoothed; it is unless switched off.
    void setSmoothing(bool smoothing);

    QRectF contentBounds() const override { return {{}, _picture.size()}; }
    void paintContent(QPainter& painter) const override;
    bool isContentOpaque() const override;
    /// A picture of one block can be blitted.
    const QImage* contentImage() const override;

private:
    const BlockPicture::Block* wholeBlock() const;

    BlockPicture _picture;
    bool _smoothing = true;
};

} // namespace kestrin
