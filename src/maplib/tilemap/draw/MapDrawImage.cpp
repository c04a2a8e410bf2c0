/*
 * Fetches a picture and shows it through one bitmap, placed in the sprite and scaled to the
 * rectangle between the corners. `setImageURL()` starts a fetch, and `onAnswer()` keeps the
 * result, draws it and reports it by an event. `draw()` runs again after map moves and may itself
 * start a fetch when another zoom level is nearer, which leaves the bitmap empty until the answer.
 */
#include "maplib/tilemap/draw/MapDrawImage.h"

#include "maplib/Config.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/draw/MapDrawEvent.h"
#include "maplib/tilemap/draw/PictureCrop.h"
#include "maplib/tilemap/util/ConvertUtil.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

/// A picture that would be this long on a side is cropped instead of stretched.
constexpr double CROP_THRESHOLD = 10'000;
/// No level that is as far from the zoom as this one is ever chosen.
constexpr double FARTHEST_LEVEL = -17;

/// Of two levels equally near, the earlier. Null when none is near enough.
const ImageOverlayLevel* nearestLevel(const ImageOverlayLevels& levels, double zoom)
{
    const ImageOverlayLevel* nearest = nullptr;
    for (const ImageOverlayLevel& level : levels) {
        // With levels 3 and 7 at zoom 5 both are 2 away, and the strict comparison keeps whichever
        // comes first. While none is chosen the limit at zoom 5 is 22, so level 27 is passed over.
        if (std::abs(zoom - level.zoomLevel) <
            std::abs(zoom - (nearest ? nearest->zoomLevel : FARTHEST_LEVEL))) {
            nearest = &level;
        }
    }
    return nearest;
}

/// Puts a picture above the container's other children, except one that has to erase it.
void addBeneathEraser(DisplayContainer& container, const std::shared_ptr<BlockBitmap>& picture)
{
    const int count = container.numChildren();
    // With three children and an eraser on top, the picture goes in at index 2 and the eraser
    // moves up to 3.
    const bool erases = count > 0 && container.childAt(count - 1)->blendMode() == BlendMode::Erase;
    container.addChildAt(picture, erases ? count - 1 : count);
}

} // namespace

MapDrawImage::MapDrawImage(const MapDrawImage* copyFrom)
{
    if (copyFrom) {
        MapDrawImage::copy(*copyFrom);
    }
}

MapDrawImage::~MapDrawImage()
{
    _display->removeFromParent();
}

void MapDrawImage::setImageURL(const QString& url)
{
    _imageURL = url;
    // The picture goes first, so that two large ones are never held at once.
    _picture = {};
    _display->setPicture({});
    // The size limit is measured now, so corners that are set later do not change it for this
    // fetch.
    _loader.loadInBlocks(url, largestPicture(), [this](const BlockPicture& picture) { onAnswer(picture); });
}

QSize MapDrawImage::largestPicture() const
{
    if (_largestPicture) {
        return *_largestPicture;
    }
    const LatLngCollection& corners = shapePoints();
    if (corners.size() < 2) {
        return ImageLoader::ANY_SIZE;
    }
    // A span of -300.2 by 120 pixels gives 301 by 120: the corners may come in either order, and a
    // part of a pixel counts as a whole one.
    const QPointF span = ConvertUtil::pixelCoordsFromLatLng(corners[1], Config::MAX_MAP_ZOOM_LEVEL) -
                         ConvertUtil::pixelCoordsFromLatLng(corners[0], Config::MAX_MAP_ZOOM_LEVEL);
    return {toInt(std::ceil(std::abs(span.x()))), toInt(std::ceil(std::abs(span.y())))};
}

void MapDrawImage::onAnswer(const BlockPicture& picture)
{
    if (picture.isNull()) {
        dispatchEvent(MapDrawEvent(MapDrawEvent::IMAGE_IO_ERROR, false, false, _loader.failure()));
        return;
    }
    _picture = picture;
    _pictureSmoothing = _smoothing;
    _hasHadPicture = true;
    draw();
    if (map() && sprite() && map()->showingProjection()) {
        map()->refreshProjection(sprite()->boundsIn(map()));
    }
    dispatchEvent(MapDrawEvent(MapDrawEvent::IMAGE_LOADED));
}

void MapDrawImage::setLevels(ImageOverlayLevels levels)
{
    _levels = std::move(levels);
    redrawIfDrawn();
}

void MapDrawImage::setSmoothing(bool smoothing)
{
    _smoothing = smoothing;
    redrawIfDrawn();
}

void MapDrawImage::copy(const MapDraw& other)
{
    const auto* image = dynamic_cast<const MapDrawImage*>(&other);
    // Copying a drawing onto itself must not cancel its own fetch.
    if (image && image != this) {
        _loader.cancel();
        _largestPicture = image->_largestPicture;
        // A running fetch answers only the drawing that started it, so the copy starts its own.
        // The limit is copied before that because `setImageURL()` reads it.
        if (image->_loader.isLoading()) {
            setImageURL(image->_imageURL);
        }
        _imageURL = image->_imageURL;
        _picture = image->_picture;
        _levels = image->_levels;
        _smoothing = image->_smoothing;
        _pictureSmoothing = image->_pictureSmoothing;
        _hasHadPicture = image->_hasHadPicture;
    }
    _display->removeFromParent();
    MapDraw::copy(other);
}

void MapDrawImage::copyParams(const ShapeParams& values)
{
    // The base goes first, so that corners from the same values can be in place when the fetch
    // measures its size limit.
    MapDraw::copyParams(values);
    if (values.imageURL) {
        setImageURL(*values.imageURL);
    }
}

std::shared_ptr<MapDraw> MapDrawImage::clone() const
{
    return std::make_shared<MapDrawImage>(this);
}

void MapDrawImage::setMap(TileMap* map)
{
    // The listeners have to leave the old map while `map()` still returns it.
    if (this->map()) {
        this->map()->removeEventListeners(this);
    }
    MapDraw::setMap(map);
    if (map) {
        map->addEventListener(TileMapEvent::MOVE_END, this, &MapDrawImage::draw);
    }
}

void MapDrawImage::setSprite(DisplayContainer* sprite)
{
    if (sprite != this->sprite()) {
        _display->removeFromParent();
        MapDraw::setSprite(sprite);
    }
}

bool MapDrawImage::draw()
{
    if (!MapDraw::draw() || !_hasHadPicture) {
        return false;
    }
    // This may take the picture away, so it has to come before the test for null.
    fetchLevelPicture();

    const QRectF rect = cornerRect().value_or(QRectF());
    // The sum is infinite or NaN as soon as one side is, so one test covers both.
    if (_picture.isNull() || rect.isEmpty() || !std::isfinite(rect.width() + rect.height())) {
        _display->setPicture({});
    } else if (rect.width() < CROP_THRESHOLD && rect.height() < CROP_THRESHOLD) {
        // Both sides have to be below the threshold: 12,000 by 300 is cropped.
        show(_picture, rect, _pictureSmoothing);
    } else {
        showCrop(rect);
    }
    return !_picture.isNull();
}

void MapDrawImage::fetchLevelPicture()
{
    const ImageOverlayLevel* level = nearestLevel(_levels, map()->zoom());
    // `setImageURL()` records the address at once, so draws during the fetch do not start it
    // again, nor do draws after it has failed.
    if (level && !level->imageURL.isEmpty() && level->imageURL != _imageURL) {
        setImageURL(level->imageURL);
    }
}

void MapDrawImage::showCrop(const QRectF& rect)
{
    // The view with one more view on every side
    const QSizeF view(map()->width(), map()->height());
    // For a view of 800 by 600 and a drag offset of (50, 0) the region starts at (-850, -600) and
    // measures 2400 by 1800.
    const QRectF region(-QPointF(view.width(), view.height()) - map()->dragOffset(), 3 * view);
    const PictureCrop crop = cropPicture(_picture.size(), rect, region);
    show(BlockPicture(_picture.piece(crop.source)), crop.target, _smoothing);
}

void MapDrawImage::show(const BlockPicture& picture, const QRectF& rect, bool smoothing)
{
    _display->setPicture(picture);
    _display->setSmoothing(smoothing);
    _display->setPosition(rect.topLeft());
    _display->setScale(rect.width() / picture.width(), rect.height() / picture.height());
    _display->setAlpha(fillColorAlpha());
    if (_display->parent() != sprite()) {
        addBeneathEraser(*sprite(), _display);
    }
}

} // namespace kestrin::maplib
