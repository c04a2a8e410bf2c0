/*
 * Declares the link between a map view's input events and its dragger, canvas and zoom. The
 * constructor registers the listeners, and most handlers are private; the two click handlers are
 * public, to be called from outside.
 */
#pragma once

#include "maplib/tilemap/TileMapEvent.h"

#include <QPointF>

#include <memory>

namespace kestrin {
class PointerEvent;
}

namespace kestrin::maplib {

class MapCanvas;
class MapDragger;
class PinchZoom;
class TileLayerAnimator;
class TileMap;

/// Turns the presses, clicks and taps on a map view into drags, cursors, map events and zoom steps.
class MapInput {
public:
    MapInput(TileMap& map, MapCanvas& canvas, MapDragger& dragger, PinchZoom& pinch);

    void onClick(const Event& event);
    void onDoubleClick(const Event& event);

private:
    void listenForPointer();
    void listenForClicks();
    void listenForGestures(PinchZoom& pinch);

    void onMouseDown(const PointerEvent& event);
    void onMouseUp(const PointerEvent& event);
    void onMouseOut();
    void release();
    void leave();

    TileMapEvent describeClick(TileMapEvent::Type type, const Event& click) const;
    void zoomInAt(QPointF tap);
    void zoomOutByTap();

    // The map, canvas and dragger are not owned and must outlive this object.
    TileMap& _map;
    MapCanvas& _canvas;
    MapDragger& _dragger;
    // The view pixel of the latest double tap, read at each update of the animator.
    QPointF _tapPoint;
    // Set only from a double tap until its fade ends; null means that the next tap takes a new
    // picture.
    std::shared_ptr<TileLayerAnimator> _animator;
};

} // namespace kestrin::maplib
