#include "maplib/tilemap/pois/ImageMapIcon.h"

#include "runtime/display/Renderer.h"
#include "runtime/net/ImageLoader.h"

#include <QPainter>

#include <algorithm>
#include <map>
#include <tuple>

namespace kestrin::maplib {

namespace {

class FetchedPicture;

constexpr size_t FIRST_SWEEP = 64;

/// One load of a picture for one size, which every icon that asks for the same shows, and the look that
/// those icons share.
class SharedPicture : public Trackable, public SharedLook {
public:
    /// The load under way or done for the address and the size, unless it is to be a new one, which those
    /// that come later share then. A load that failed is not shared: the next icon asks again.
    static std::shared_ptr<SharedPicture> of(const QString& url, QSizeF size, bool anew)
    {
        static std::map<std::tuple<QString, double, double>, std::weak_ptr<SharedPicture>> loads;
        std::weak_ptr<SharedPicture>& entry = loads[{url, size.width(), size.height()}];
        if (auto load = entry.lock(); load && !anew && !load->_failed) {
            return load;
        }
        auto load = std::make_shared<SharedPicture>(url, size);
        entry = load;
        // Sweeping only when the table has doubled keeps many addresses from taking quadratic time.
        static size_t sweepAt = FIRST_SWEEP;
        if (loads.size() >= sweepAt) {
            std::erase_if(loads, [](const auto& each) { return each.second.expired(); });
            sweepAt = std::max(FIRST_SWEEP, 2 * loads.size());
        }
        return load;
    }

    SharedPicture(const QString& url, QSizeF size)
    {
        _loader.load(url, ImageLoader::largestFor(size), [this](const QImage& picture) {
            _picture = picture;
            _arrived = true;
            _failed = picture.isNull();
            for (const auto& waiting : std::exchange(_waiting, {})) {
                show(waiting.get());
            }
        });
    }

    /// Shows the picture in the holder once it is there.
    void showIn(FetchedPicture& holder)
    {
        if (_arrived) {
            show(&holder);
        } else {
            _waiting.emplace_back(&holder);
        }
    }

private:
    void show(FetchedPicture* holder) const;

    QImage _picture;
    bool _arrived = false;
    bool _failed = false;
    std::vector<WeakRef<FetchedPicture>> _waiting;
    ImageLoader _loader{this};
};

/// Empty until its picture arrives, which it then shows at the size that it was made with. It paints the
/// shared picture itself, so that many icons hold one picture and no object of their own for it.
class FetchedPicture : public DisplayObject {
public:
    FetchedPicture(const QString& url, QSizeF size, bool anew)
        : _size(size), _source(SharedPicture::of(url, size, anew))
    {
        setPointerEnabled(false);
        _source->showIn(*this);
    }

    QSizeF size() const { return _size; }
    const std::shared_ptr<SharedPicture>& source() const { return _source; }

    void show(const QImage& picture)
    {
        // The picture arrives in every icon of the address and size at once, so their look holds.
        _picture = picture;
        invalidate();
    }

    QRectF contentBounds() const override
    {
        return _picture.isNull() ? QRectF() : QRectF({}, _size).normalized();
    }
    void paintContent(QPainter& painter) const override
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF({}, _size), _picture);
    }

private:
    QSizeF _size;
    std::shared_ptr<SharedPicture> _source;
    QImage _picture;
};

void SharedPicture::show(FetchedPicture* holder) const
{
    if (holder) {
        holder->show(_picture);
    }
}

} // namespace

ImageMapIcon::ImageMapIcon(const ImageMapIcon* copyFrom)
{
    if (!copyFrom) {
        return;
    }
    if (dynamic_cast<const FetchedPicture*>(copyFrom->image().get())) {
        fetchImage(copyFrom->_imageUrl, {copyFrom->getWidth(), copyFrom->getHeight()}, false, true);
    }
    if (const auto* shadow = dynamic_cast<const FetchedPicture*>(copyFrom->shadow().get())) {
        const QPointF offset = copyFrom->shadowOffset();
        fetchShadow(copyFrom->_shadowUrl, offset, shadow->size(), true);
    }
    setAnchorOffset(copyFrom->anchorOffset());
    setInfoWindowAnchor(copyFrom->infoWindowAnchor());
}

void ImageMapIcon::setImageURL(const QString& url, double width, double height, bool recalcAnchors)
{
    fetchImage(url, {width, height}, recalcAnchors, false);
}

void ImageMapIcon::setShadowURL(const QString& url, double offsetX, double offsetY, double width,
                                double height)
{
    fetchShadow(url, {offsetX, offsetY}, {width, height}, false);
}

void ImageMapIcon::fetchImage(const QString& url, QSizeF size, bool recalcAnchors, bool anew)
{
    _imageUrl = url;
    const auto picture = std::make_shared<FetchedPicture>(url, size, anew);
    setImage(picture, size.width(), size.height(), recalcAnchors);
    shareLook(picture->source());
}

void ImageMapIcon::fetchShadow(const QString& url, QPointF offset, QSizeF size, bool anew)
{
    _shadowUrl = url;
    setShadow(std::make_shared<FetchedPicture>(url, size, anew), offset.x(), offset.y());
}

std::shared_ptr<MapIcon> ImageMapIcon::clone() const
{
    return withSameLabel(std::make_shared<ImageMapIcon>(this));
}

} // namespace kestrin::maplib
