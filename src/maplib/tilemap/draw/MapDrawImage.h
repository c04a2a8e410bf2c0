#pragma once

#include "maplib/tilemap/draw/MapDraw.h"
#include "maplib/tilemap/overlays/ImageOverlayLevel.h"
#include "runtime/display/BlockBitmap.h"
#include "runtime/net/ImageLoader.h"

namespace kestrin::maplib {

/// A fetched picture, stretched between the first two shape points at the opacity `fillColorAlpha`. Of a
/// picture that would be huge only the part around the view is shown. It dispatches `MapDrawEvent`.
class MapDrawImage : public MapDraw {
public:
    explicit MapDrawImage(const MapDrawImage* copyFrom = nullptr);
    ~MapDrawImage() override;

    const QString& imageURL() const { return _imageURL; }
    /// Takes the picture away and fetches the new one.
    void setImageURL(const QString& url);

    /// Once a first picture has arrived, each draw turns to the picture of the nearest zoom level.
    const ImageOverlayLevels& levels() const { return _levels; }
    void setLevels(ImageOverlayLevels levels);

    /// The largest picture that a fetch takes. Unless one is set, that is the most that the drawing can ever
    /// show: the picture's rectangle at the highest zoom level, once its corners are known.
    QSize largestPicture() const;
    void setLargestPicture(std::optional<QSize> largest) { _largestPicture = largest; }

    /// A stretched picture keeps the smoothing that was in force when it arrived.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);

    /// Each of the two drawings then has the picture for itself.
    void copy(const MapDraw& other) override;
    void copyParams(const ShapeParams& values) override;
    std::shared_ptr<MapDraw> clone() const override;
    void setMap(TileMap* map) override;
    void setSprite(DisplayContainer* sprite) override;
    /// Also false while there is no picture.
    bool draw() override;

private:
    void onAnswer(const BlockPicture& picture);
    void fetchLevelPicture();
    void showCrop(const QRectF& rect);
    void show(const BlockPicture& picture, const QRectF& rect, bool smoothing);

    ImageLoader _loader{this};
    QString _imageURL;
    std::optional<QSize> _largestPicture;
    BlockPicture _picture;
    ImageOverlayLevels _levels;
    bool _smoothing = true;
    bool _pictureSmoothing = true;
    bool _hasHadPicture = false;
    std::shared_ptr<BlockBitmap> _display = std::make_shared<BlockBitmap>();
};

} // namespace kestrin::maplib
