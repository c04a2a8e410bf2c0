/*
 * Nests the tiles and, above them, the shapes in one moving layer, and keeps the separate icon
 * layer at the same position. That layer has to be added before the first scroll, which moves
 * both.
 */
#include "maplib/tilemap/view/MapCanvas.h"

namespace kestrin::maplib {

MapCanvas::MapCanvas()
    : _movingLayer(addNew<DisplayContainer>()),
      _tileContainer(_movingLayer->addNew<DisplayContainer>()),
      _shapeLayer(_movingLayer->addNew<DisplayContainer>())
{
    _tileContainer->setDoubleClickEnabled(true);
    _shapeLayer->setDoubleClickEnabled(true);
}

void MapCanvas::resize(QSizeF size)
{
    _size = size;
    // The bounds are read from _size, which must be set first.
    setClipRect(contentBounds());
    invalidate();
}

void MapCanvas::addPoiLayer(std::shared_ptr<DisplayContainer> layer)
{
    _poiLayer = std::move(layer);
    addChild(_poiLayer);
}

void MapCanvas::setScrollPosition(QPointF position)
{
    _movingLayer->setPosition(position);
    _poiLayer->setPosition(position);
}

} // namespace kestrin::maplib
