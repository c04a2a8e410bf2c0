#include "maplib/tilemap/pois/ImageMapIcon.h"

#include "runtime/display/Bitmap.h"
#include "runtime/net/ImageLoader.h"

namespace kestrin::maplib {

namespace {

/// Empty until its picture arrives, which it then shows at the size that it was made with.
class FetchedPicture : public DisplayContainer {
public:
    FetchedPicture(const QString& url, QSizeF size) : _size(size)
    {
        setPointerEnabled(false);
        _loader.load(url, ImageLoader::largestFor(size), [this](const QImage& picture) {
            if (!picture.isNull()) {
                const auto bitmap = addNew<Bitmap>(picture);
                bitmap->setWidth(_size.width());
                bitmap->setHeight(_size.height());
            }
        });
    }

    QSizeF size() const { return _size; }

private:
    QSizeF _size;
    ImageLoader _loader{this};
};

} // namespace

ImageMapIcon::ImageMapIcon(const ImageMapIcon* copyFrom)
{
    if (!copyFrom) {
        return;
    }
    if (dynamic_cast<const FetchedPicture*>(copyFrom->image().get())) {
        setImageURL(copyFrom->_imageUrl, copyFrom->getWidth(), copyFrom->getHeight(), false);
    }
    if (const auto* shadow = dynamic_cast<const FetchedPicture*>(copyFrom->shadow().get())) {
        const QPointF offset = copyFrom->shadowOffset();
        setShadowURL(copyFrom->_shadowUrl, offset.x(), offset.y(), shadow->size().width(),
                     shadow->size().height());
    }
    setAnchorOffset(copyFrom->anchorOffset());
    setInfoWindowAnchor(copyFrom->infoWindowAnchor());
}

void ImageMapIcon::setImageURL(const QString& url, double width, double height, bool recalcAnchors)
{
    _imageUrl = url;
    setImage(std::make_shared<FetchedPicture>(url, QSizeF(width, height)), width, height, recalcAnchors);
}

void ImageMapIcon::setShadowURL(const QString& url, double offsetX, double offsetY, double width,
                                double height)
{
    _shadowUrl = url;
    setShadow(std::make_shared<FetchedPicture>(url, QSizeF(width, height)), offsetX, offsetY);
}

std::shared_ptr<MapIcon> ImageMapIcon::clone() const
{
    return withSameLabel(std::make_shared<ImageMapIcon>(this));
}

} // namespace kestrin::maplib
