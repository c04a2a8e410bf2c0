#pragma once

#include "maplib/tilemap/pois/MapIcon.h"

namespace kestrin::maplib {

/// An icon whose image and shadow can be fetched by address. A picture that does not arrive shows nothing.
/// Icons that ask for the same address at the same size share one load of it, and one rendered picture; a
/// load that failed is asked for again by the next icon.
class ImageMapIcon : public MapIcon {
public:
    /// A copy has the same anchors and fetches the pictures anew; what was drawn is not copied.
    explicit ImageMapIcon(const ImageMapIcon* copyFrom = nullptr);

    /// The icon takes the size at once, and the picture is stretched to it when it arrives.
    void setImageURL(const QString& url, double width, double height, bool recalcAnchors = true);
    /// Empty until an address was given.
    const QString& getImageURL() const { return _imageUrl; }

    void setShadowURL(const QString& url, double offsetX, double offsetY, double width, double height);
    const QString& getShadowURL() const { return _shadowUrl; }

    std::shared_ptr<MapIcon> clone() const override;

private:
    /// A copy fetches anew, and icons that come later share that load.
    void fetchImage(const QString& url, QSizeF size, bool recalcAnchors, bool anew);
    void fetchShadow(const QString& url, QPointF offset, QSizeF size, bool anew);

    QString _imageUrl;
    QString _shadowUrl;
};

} // namespace kestrin::maplib
