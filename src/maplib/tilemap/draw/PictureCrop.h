#pragma once

#include <QRect>
#include <QRectF>

namespace kestrin::maplib {

/// A piece of a picture, and where it is shown.
struct PictureCrop {
    /// In the picture's own pixels. It may reach beyond the picture.
    QRect source;
    QRectF target;
};

/// The whole pixels of a picture, stretched over a rectangle that is not empty, that cover a region.
PictureCrop cropPicture(QSize picture, const QRectF& stretched, const QRectF& region);

} // namespace kestrin::maplib
