#pragma once

#include "runtime/display/DisplayObject.h"

#include <QImage>

namespace kestrin {

/// A display object that shows a picture. The picture's device pixel ratio decides its size.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}) : _image(std::move(image)) {}

    const QImage& image() const { return _image; }
    void setImage(QImage image);
    /// Whether a scaled or turned picture is smoothed; it is unless switched off.
    void setSmoothing(bool smoothing);

    QRectF contentBounds() const override { return {{}, _image.deviceIndependentSize()}; }
    void paintContent(QPainter& painter) const override;
    bool isContentOpaque() const override { return !_image.isNull() && !_image.hasAlphaChannel(); }
    const QImage* contentImage() const override { return &_image; }

private:
    QImage _image;
    bool _smoothing = true;
};

/// Paints an area of an object's own coordinates, with all inside the object, into a new picture that is as
/// sharp as the object's stage. The object's own placement, opacity, visibility and effects play no part, and
/// it need not be on a stage.
QImage capture(const DisplayObject& object, const QRectF& area, const QColor& background = Qt::transparent);

} // namespace kestrin
