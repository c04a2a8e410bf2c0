/*
 * Keeps one square of the layer in step with its current assignment. The layer hands over the new
 * id first, then `updateTile` moves the square, clears what was known of the old assignment and
 * takes back the layer's loaded flags, and `draw` checks the new assignment against the layer's
 * limits. The layer is held weakly, so these methods test it before use and manage without it.
 */
#include "maplib/tilemap/BaseTile.h"

#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/UserMessaging.h"
#include "runtime/text/TextField.h"

namespace kestrin::maplib {

namespace {

constexpr double ID_LABEL_SIZE = 50;

} // namespace

BaseTile::BaseTile(TileLayer& layer, const TileAssignment& assignment)
    : _tileLayer(&layer),
      _assignment(assignment),
      _size(assignment.size.value_or(Config::TILE_SIZE)),
      _loading(addNew<UserMessaging>())
{
    setPointerChildren(false);
    setDoubleClickEnabled(true);
    _loading->setText("Loading...");
    _loading->setSize(_size, _size);
    showLoadingMessage(layer.showLoading());
}

void BaseTile::updateTile(const TileAssignment& assignment)
{
    _assignment = assignment;
    _invalidTile = false;
    _loading->setVisible(_showLoading);
    setPosition(assignment.position);
    if (assignment.size && *assignment.size != _size) {
        _size = *assignment.size;
        invalidate();
    }
    // With a negative column the tile still takes its place and size, but its id is not reset and
    // the layer's loaded flags stay as they are.
    if (assignment.gridCol < 0 || !_tileLayer) {
        return;
    }

    _tileLayer->allTilesLoaded = false;
    if (_tileId) {
        _tileId->reset();
    }
    // The tile carries its new assignment and position by now, so the layer judges the place it
    // moved to and not the one it left.
    if (_tileLayer->isInView(*this)) {
        _tileLayer->allViewableTilesLoaded = false;
    }
}

void BaseTile::draw()
{
    // The order matters: once the layer is gone the first test settles the result, and the other
    // two never reach through the null reference.
    _invalidTile = !_tileLayer || !_tileLayer->inBounds(*this) || !_tileLayer->inZoomRange(_assignment.zoom);
}

std::optional<RectLL> BaseTile::boundsLL() const
{
    const TileMap* map = _tileLayer ? _tileLayer->map() : nullptr;
    if (!map) {
        return std::nullopt;
    }
    const QRectF square = boundsIn(map);
    return RectLL(map->pixToLL(square.topLeft()), map->pixToLL(square.bottomRight()));
}

void BaseTile::setTileId(std::shared_ptr<TileId> id)
{
    _tileId = std::move(id);
    const TileMap* map = _tileLayer ? _tileLayer->map() : nullptr;
    // The label is written only when an id is set, so a map that starts to show ids labels this
    // tile at its next id.
    if (_tileId && map && map->showTileIds()) {
        showIdLabel(map->mapRotation());
    }
}

QString BaseTile::tileIdText() const
{
    return _idLabel ? _idLabel->text() : QString();
}

void BaseTile::showLoadingMessage(bool show)
{
    _showLoading = show;
    // Under a finished tile the panel would only cost a second blit, or show through a transparent picture.
    _loading->setVisible(show && !isDrawn());
}

void BaseTile::hideLoadingMessage()
{
    _loading->setVisible(false);
}

void BaseTile::showIdLabel(double mapRotation)
{
    if (!_idLabel) {
        _idLabel = addNew<TextField>();
        _idLabel->setAutoSize(TextField::AutoSize::Left);
        _idLabel->setDefaultTextFormat({.size = ID_LABEL_SIZE});
    }
    _idLabel->setText(QString("%1/%2").arg(_tileId->row()).arg(_tileId->col()));
    // Turned against the map's rotation, so that the text stays level while the map is turned.
    _idLabel->setRotation(-mapRotation);
    _idLabel->setPosition(
        {(Config::TILE_SIZE - _idLabel->textWidth()) / 2, (Config::TILE_SIZE - _idLabel->textHeight()) / 2});
}

} // namespace kestrin::maplib
