#pragma once

#include "runtime/display/DisplayContainer.h"

namespace kestrin::maplib {

/// The part of a map view that holds the map itself and cuts it off at the view's edges. All of it takes
/// presses, also where no layer shows.
class MapCanvas : public DisplayContainer {
public:
    MapCanvas();

    void resize(QSizeF size);

    /// Scrolls with the map, and holds the other two.
    DisplayContainer& movingLayer() const { return *_movingLayer; }
    DisplayContainer& tileContainer() const { return *_tileContainer; }
    DisplayContainer& shapeLayer() const { return *_shapeLayer; }

    /// Adds the layer of icons and windows on top. It scrolls with the moving layer.
    void addPoiLayer(std::shared_ptr<DisplayContainer> layer);
    bool isInPoiLayer(const DisplayObject* object) const { return _poiLayer->contains(object); }

    QPointF scrollPosition() const { return _movingLayer->position(); }
    void setScrollPosition(QPointF position);

    QRectF contentBounds() const override { return {{}, _size}; }
    bool contentContains(QPointF point) const override { return contentBounds().contains(point); }

private:
    QSizeF _size;
    std::shared_ptr<DisplayContainer> _movingLayer;
    std::shared_ptr<DisplayContainer> _tileContainer;
    std::shared_ptr<DisplayContainer> _shapeLayer;
    std::shared_ptr<DisplayContainer> _poiLayer;
};

} // namespace kestrin::maplib
