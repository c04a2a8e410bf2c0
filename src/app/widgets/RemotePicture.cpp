/*
 * Shows a picture once its loader delivers one, and takes its height from its width. A null image
 * hides the widget again.
 */
#include "app/widgets/RemotePicture.h"

#include "runtime/Numbers.h"

#include <QPainter>

#include <algorithm>

namespace kestrin::app {
namespace {

/// A picture that is higher than this many times its width is shown narrower than the column.
constexpr double TALLEST_SHAPE = 2;

} // namespace

RemotePicture::RemotePicture(const QString& name)
{
    setObjectName(name);
    hide();
}

void RemotePicture::load(const QString& url, QSize largest)
{
    _loader.load(url, largest, [this](const QImage& image) {
        _image = image;
        setVisible(!image.isNull());
        // The layout has to ask for the height again, as it depends on the new picture.
        updateGeometry();
        update();
    });
}

int RemotePicture::heightForWidth(int width) const
{
    // At a width of 300, a picture of 800 by 1200 gets 450. One of 400 by 1600 is held to 600, and
    // is painted 150 wide in the middle.
    return _image.isNull() ? 0
                           : toInt(width * std::min(double(_image.height()) / _image.width(), TALLEST_SHAPE));
}

void RemotePicture::paintEvent(QPaintEvent*)
{
    QRectF box({}, QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatio));
    box.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, _image);
}

} // namespace kestrin::app
