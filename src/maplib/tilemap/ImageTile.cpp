/*
 * Fetches one picture per assignment and reports the end of the work with `TILE_LOADED`, whether a
 * picture came or not. `draw` starts the request, the loader's answer ends in `finish` or `retry`,
 * and `retry` runs `draw` again until the tries are used up. The tile id given to the loader ties
 * an answer to its assignment.
 */
#include "maplib/tilemap/ImageTile.h"

#include "maplib/Constants.h"
#include "maplib/tilemap/TileAddress.h"
#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/TileLoader.h"

namespace kestrin::maplib {

ImageTile::ImageTile(TileLayer& layer, const TileAssignment& assignment, QString provider)
    : BaseTile(layer, assignment), _provider(std::move(provider)), _imageLoader(addNew<TileLoader>())
{
    ImageTile::updateTile(assignment);
}

void ImageTile::updateTile(const TileAssignment& assignment)
{
    BaseTile::updateTile(assignment);
    _reloadCount = 0;
    _imageLoader->setVisible(false);
}

void ImageTile::draw()
{
    if (!tileId()) {
        return;
    }
    BaseTile::draw();
    const QString url = getImageURL();
    if (isInvalid() || url.isEmpty()) {
        giveUp();
        return;
    }

    tileId()->setLoading(true);
    _imageLoader->setVisible(tileLayer()->isVisible());
    // Under a hidden layer the id stays marked as loading and nothing is requested or dispatched;
    // a later `draw` has to go on from here.
    if (!tileLayer()->isVisible()) {
        return;
    }

    // A request for this very address that is still under way now serves the new assignment.
    _imageLoader->tileId = tileId();
    if (url != _imageLoader->url()) {
        const QSize largest = ImageLoader::largestFor(contentBounds().size());
        // The callback holds the tile weakly, so a pending request does not keep it alive.
        _imageLoader->load(url, largest, [tile = WeakRef(this)](bool hasPicture) {
            runFor(tile.get(), [&] { tile->onAnswer(hasPicture); });
        });
    } else if (!_imageLoader->isLoading()) {
        // The loader is already done with this address, so no answer will come to finish the
        // assignment.
        finish();
    }
}

QString ImageTile::getImageURL() const
{
    if (!tileLayer()) {
        return {};
    }
    return tileAddress(_provider, tileLayer()->layerId(), assignment().zoom, assignment().gridCol,
                       assignment().gridRow);
}

void ImageTile::onAnswer(bool hasPicture)
{
    // A picture that arrives after the tile has moved on to another id counts as a failure and
    // leads to a new request.
    if (hasPicture && _imageLoader->tileId == tileId()) {
        finish();
    } else {
        retry();
    }
}

void ImageTile::retry()
{
    // With three tries, the first request and three repeats may fail; the fourth failure gives up.
    // A new assignment starts the count again.
    if (_reloadCount >= RELOAD_TRIES) {
        giveUp();
        return;
    }
    ++_reloadCount;
    _imageLoader->unload();
    draw();
}

void ImageTile::giveUp()
{
    _imageLoader->unload();
    tileId()->setLoadError(true);
    finish();
}

void ImageTile::finish()
{
    tileId()->setLoaded(true);
    hideLoadingMessage();
    dispatchEvent(Event(TILE_LOADED));
}

ZVImageTile::ZVImageTile(TileLayer& layer, const TileAssignment& assignment)
    : ImageTile(layer, assignment, Constants::TILE_PROVIDER_ZV)
{
}

OSMImageTile::OSMImageTile(TileLayer& layer, const TileAssignment& assignment)
    : ImageTile(layer, assignment, Constants::TILE_PROVIDER_OSM)
{
}

} // namespace kestrin::maplib
