/*
 * Hands the picture's properties to the first drawing and passes that drawing's events on as its
 * own. The getters fall back to defaults when there is no such picture drawing, while the setters
 * go through `imageDrawing()`, which throws if the drawing is of another kind.
 */
#include "maplib/tilemap/overlays/ImageOverlay.h"

#include "maplib/tilemap/draw/MapDrawImage.h"
#include "runtime/Error.h"

namespace kestrin::maplib {

QString ImageOverlay::getImageURL() const
{
    const auto* image = firstDrawingAs<MapDrawImage>();
    return image ? image->imageURL() : QString();
}

void ImageOverlay::setImageURL(const QString& url)
{
    MapDrawImage& image = imageDrawing();
    // The listeners are in place before the fetch starts, so that no answer is missed. They are
    // added at each call because `forward()` takes them off after a success.
    image.addEventListener(MapDrawEvent::IMAGE_IO_ERROR, this, &ImageOverlay::forward);
    image.addEventListener(MapDrawEvent::IMAGE_LOADED, this, &ImageOverlay::forward);
    image.setImageURL(url);
}

void ImageOverlay::setLargestPicture(QSize largest)
{
    imageDrawing().setLargestPicture(largest);
}

ImageOverlayLevels ImageOverlay::imageOverlayLevels() const
{
    const auto* image = firstDrawingAs<MapDrawImage>();
    return image ? image->levels() : ImageOverlayLevels();
}

void ImageOverlay::setImageOverlayLevels(ImageOverlayLevels levels)
{
    imageDrawing().setLevels(std::move(levels));
}

bool ImageOverlay::smoothing() const
{
    const auto* image = firstDrawingAs<MapDrawImage>();
    return !image || image->smoothing();
}

void ImageOverlay::setSmoothing(bool smoothing)
{
    imageDrawing().setSmoothing(smoothing);
}

std::shared_ptr<MapDraw> ImageOverlay::createDefaultDrawing()
{
    return std::make_shared<MapDrawImage>();
}

MapDrawImage& ImageOverlay::imageDrawing()
{
    auto* image = dynamic_cast<MapDrawImage*>(&defaultDrawing());
    if (!image) {
        throw Error("The first drawing of an ImageOverlay must be a MapDrawImage");
    }
    return *image;
}

void ImageOverlay::forward(MapDrawEvent& event)
{
    // Before the dispatch, so that a listener can set the next address and hear of that too.
    if (event.is(MapDrawEvent::IMAGE_LOADED)) {
        // After an error the listeners stay. After a success, pictures that the drawing fetches
        // for other zoom levels are not passed on until `setImageURL()` is called again.
        event.currentTarget()->removeEventListeners(this);
    }
    dispatchEvent(event);
}

} // namespace kestrin::maplib
