/*
 * Lays the tile layers out over the view and scrolls them in step with the viewport and the
 * canvas. Reshaping fixes the rows, columns and offsets that a rebuild then uses to place the
 * tiles around the centre, so a reshape must be followed by a rebuild. Scrolls add up on top of
 * that placement until the next rebuild clears them.
 */
#include "maplib/tilemap/view/TileGrid.h"

#include "maplib/tilemap/TileLayer.h"
#include "maplib/tilemap/view/LayerStack.h"
#include "maplib/tilemap/view/MapCanvas.h"
#include "maplib/tilemap/view/UsageReport.h"
#include "maplib/tilemap/view/Viewport.h"

namespace kestrin::maplib {

namespace {

constexpr int UPRIGHT_MARGIN = 2;
constexpr int TURNED_MARGIN = 4;

} // namespace

TileGrid::TileGrid(Viewport& viewport, MapCanvas& canvas, const LayerStack& stack, UsageReport& usage)
    : _viewport(viewport), _canvas(canvas), _stack(stack), _usage(usage)
{
    reshapeFor(false);
}

void TileGrid::reshape(int rowMargin, int columnMargin, bool square)
{
    _shape = shapeGrid(_viewport.size(), rowMargin, columnMargin, square);
    for (const auto& layer : _stack.layers()) {
        layer->initTileLayerMapTiles(_shape.rows, _shape.columns);
    }
}

void TileGrid::reshapeFor(bool turned)
{
    const int margin = turned ? TURNED_MARGIN : UPRIGHT_MARGIN;
    reshape(margin, margin, turned);
}

void TileGrid::rebuild()
{
    DisplayContainer& container = _canvas.tileContainer();
    container.setRotation(_viewport.rotation());
    // The offset is turned about the middle of the view, so that a turned map keeps its centre
    // there.
    container.setPosition(_viewport.rotatePoint(_shape.containerOffset, _viewport.rotation(), true));

    // Besides giving the centre's pixel, this recomputes the viewport's top left, undoing earlier
    // scrolls. The drag offset and the canvas scroll are cleared with it, or they would disagree.
    const QPointF centerPixel = _viewport.anchor();
    _placement = placeGrid(_viewport.size(), centerPixel + _shape.containerOffset, _viewport.zoom());
    _dragOffset = {};
    _canvas.setScrollPosition({});

    for (const auto& layer : _stack.layers()) {
        // A hidden layer loads too, so that it is ready when it is shown.
        const bool wasVisible = layer->isVisible();
        layer->show();
        layer->rebuildTiles(_placement.origin, _viewport.scale(), _viewport.zoom(), _placement.slot);
        if (!wasVisible) {
            layer->hide();
        }
    }
    _usage.countRebuild(_viewport.anchorCenter());
}

void TileGrid::scrollBy(QPointF delta)
{
    _viewport.scrollBy(delta);
    _dragOffset += delta;
    _canvas.setScrollPosition(_canvas.scrollPosition() + delta);
    for (const auto& layer : _stack.layers()) {
        _usage.countTiles(*layer, layer->scrollLayer(delta.x(), delta.y()));
    }
}

} // namespace kestrin::maplib
