#pragma once

#include "maplib/tilemap/draw/MapDrawEvent.h"
#include "maplib/tilemap/overlays/ImageOverlayLevel.h"
#include "maplib/tilemap/overlays/ShapeOverlay.h"

namespace kestrin::maplib {

class MapDrawImage;

/// A fetched picture, stretched between the first two shape points at the opacity `fillColorAlpha`.
class ImageOverlay : public ShapeOverlay {
public:
    explicit ImageOverlay(const ImageOverlay* copyFrom = nullptr) : ShapeOverlay(copyFrom) {}

    QString getImageURL() const;
    /// Starts the fetch. The overlay passes on each `MapDrawEvent` until a picture has arrived.
    void setImageURL(const QString& url);

    /// The largest picture that the next fetches take; by default what the drawing can show.
    void setLargestPicture(QSize largest);

    ImageOverlayLevels imageOverlayLevels() const;
    void setImageOverlayLevels(ImageOverlayLevels levels);
    bool smoothing() const;
    void setSmoothing(bool smoothing);

protected:
    std::shared_ptr<MapDraw> createDefaultDrawing() override;
    /// A picture is blitted as it is, and a copy of it would only double its memory.
    bool cachesDrawings() const override { return false; }

private:
    MapDrawImage& imageDrawing();
    void forward(MapDrawEvent& event);
};

} // namespace kestrin::maplib
