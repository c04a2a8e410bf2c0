/*
 * Shows a picture as a display object, and renders an area of a display tree into a new picture.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"

#include <QPainter>

namespace kestrin {

void Bitmap::setImage(QImage image)
{
    _image = std::move(image);
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    _smoothing = smoothing;
    invalidate();
}

void Bitmap::paintContent(QPainter& painter) const
{
    // Soft edges would show as seams between pictures that lie side by side.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    painter.drawImage(contentBounds(), _image);
}

QImage capture(const DisplayObject& object, const QRectF& area, const QColor& background)
{
    // Off a stage the ratio is 1. At a ratio of 2, an area of 100 by 50 takes 200 by 100 pixels.
    const double ratio = object.stage() ? object.stage()->devicePixelRatio() : 1;
    QImage image((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // An empty area gives a null image, on which no painter could begin.
    if (image.isNull()) {
        return image;
    }
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    Renderer::render(painter, object, area, Qt::transparent);
    painter.end();
    return image;
}

} // namespace kestrin
