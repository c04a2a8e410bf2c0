/*
 * Connects pointer, click and gesture events to the dragger, the map's events and the zoom.
 * Presses and releases drive the dragger, whose record of movement then decides whether a click
 * counts. On mobile maps a double tap zooms in under a growing, fading snapshot, and a two-finger
 * tap zooms out. Listeners are registered with the map as their owner.
 */
#include "maplib/tilemap/view/MapInput.h"

#include "maplib/Config.h"
#include "maplib/tilemap/CursorManager.h"
#include "maplib/tilemap/FocalPoint.h"
#include "maplib/tilemap/IShape.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/MapCanvas.h"
#include "maplib/tilemap/view/MapDragger.h"
#include "maplib/tilemap/view/PinchZoom.h"
#include "maplib/tilemap/view/TileLayerAnimator.h"
#include "runtime/input/GestureEvent.h"
#include "runtime/input/PointerEvent.h"

namespace kestrin::maplib {

namespace {

/// By how much the snapshot of a double tap grows at each tick of its fade.
constexpr double TAP_GROWTH = 1.3;

} // namespace

MapInput::MapInput(TileMap& map, MapCanvas& canvas, MapDragger& dragger, PinchZoom& pinch)
    : _map(map), _canvas(canvas), _dragger(dragger)
{
    listenForPointer();
    listenForClicks();
    if (map.isMobile()) {
        listenForGestures(pinch);
    }
}

void MapInput::listenForPointer()
{
    _canvas.addEventListener(PointerEvent::DOWN, &_map, [this](PointerEvent& event) { onMouseDown(event); });
    _canvas.addEventListener(PointerEvent::UP, &_map, [this](PointerEvent& event) { onMouseUp(event); });
    _map.addEventListener(PointerEvent::ROLL_OVER, &_map, &TileMap::resetCursor);
    _map.addEventListener(PointerEvent::OUT, &_map, [this] { onMouseOut(); });
    _map.addEventListener(PointerEvent::ROLL_OUT, &_map, [this] { leave(); });
    // Off the stage there is no pointer to follow, and no release would come.
    _map.addEventListener(DisplayObject::REMOVED_FROM_STAGE, &_map, &TileMap::endMapDrag);
}

void MapInput::listenForClicks()
{
    // Only the tile and shape layers are listened to, so clicks on the icon layer do not become
    // map clicks here.
    for (DisplayContainer* layer : {&_canvas.tileContainer(), &_canvas.shapeLayer()}) {
        layer->addEventListener(PointerEvent::CLICK, &_map, &TileMap::onClick);
        layer->addEventListener(PointerEvent::DOUBLE_CLICK, &_map, &TileMap::onDoubleClick);
    }
}

void MapInput::listenForGestures(PinchZoom& pinch)
{
    // The handler holds the pinch by reference, so it must live as long as this listener.
    _map.addEventListener(GestureEvent::ZOOM, &_map,
                          [&pinch](GestureEvent& event) { pinch.onGesture(event); });
    _canvas.addEventListener(GestureEvent::TWO_FINGER_TAP, &_map, [this] { zoomOutByTap(); });
}

void MapInput::onMouseDown(const PointerEvent& event)
{
    // A press is ignored during a slide, while dragging is off, or on an icon or window, which
    // must not drag the map beneath.
    if (_map.isSliding() || !_dragger.isEnabled() || _canvas.isInPoiLayer(event.targetObject())) {
        return;
    }
    _map.cursorManager().setMapCursor(CursorManager::CURSOR_GRABBING);
    _dragger.press(_map.globalToLocal(event.stagePoint));
}

void MapInput::onMouseUp(const PointerEvent& event)
{
    release();
    // A press that a second finger has taken away was not thrown.
    if (event.cancelled) {
        // The release may just have started a throw, which this ends at once. If the release has
        // already ended the drag, this does nothing.
        _dragger.end();
    }
}

void MapInput::onMouseOut()
{
    // This event can also arrive while the pointer is still over the canvas, and the drag must
    // then go on.
    if (!_canvas.contentContains(_map.pointerPosition())) {
        leave();
    }
}

void MapInput::release()
{
    _map.cursorManager().setMapCursor(CursorManager::CURSOR_GRAB);
    _dragger.release();
}

void MapInput::leave()
{
    release();
    _map.defaultCursor();
}

void MapInput::onClick(const Event& event)
{
    // A click that closes a drag is dropped. Asking clears the mark, so the next click counts
    // again.
    if (!_dragger.takeDragged()) {
        _map.dispatchEvent(describeClick(TileMapEvent::CLICK, event));
    }
}

void MapInput::onDoubleClick(const Event& event)
{
    TileMapEvent click = describeClick(TileMapEvent::DOUBLE_CLICK, event);
    // The point is copied before the event goes out, so the zoom below uses the place of the tap
    // whatever listeners do.
    const QPointF tap = *click.xy();
    _map.dispatchEvent(click);

    // A throw still running is ended before the zoom; a drag that is still held stays active and
    // keeps its cursor.
    if (_dragger.isCoasting()) {
        _dragger.end();
    }
    if (!_dragger.isActive() && !_map.isSliding()) {
        _map.defaultCursor();
        _map.resetCursor();
    }
    if (_map.isMobile()) {
        zoomInAt(tap);
    }
}

TileMapEvent MapInput::describeClick(TileMapEvent::Type type, const Event& click) const
{
    auto shape = click.target() ? click.target()->sharedAs<IShape>() : nullptr;
    const auto* pointer = dynamic_cast<const PointerEvent*>(&click);
    // A pointer event that hit no shape carries its own place; otherwise the pointer's present
    // position is used. This must come before the shape is moved into the event.
    const QPointF point =
        pointer && !shape ? _map.globalToLocal(pointer->stagePoint) : _map.pointerPosition();

    TileMapEvent event(type);
    event.setShape(std::move(shape));
    event.setSrcObject(click.target());
    event.setXY(point);
    event.setLL(_map.pixToLL(point));
    return event;
}

void MapInput::zoomInAt(QPointF tap)
{
    // Stored even when a fade is already running, so the picture goes on growing around the latest
    // tap.
    _tapPoint = tap;
    if (_map.zoom() >= Config::MAX_MAP_ZOOM_LEVEL) {
        return;
    }
    if (!_animator) {
        _animator = std::make_shared<TileLayerAnimator>(_map);
        _animator->addEventListener(TileLayerAnimatorEvent::ANIMATOR_UPDATE, &_map, [this] {
            // The growth adds up over the ticks: after three it is 1.3 * 1.3 * 1.3, about 2.2.
            _animator->scaleAroundPoint(_tapPoint, TAP_GROWTH, TAP_GROWTH);
        });
        _animator->addEventListener(TileLayerAnimatorEvent::ANIMATOR_END, &_map, [this] {
            _animator.reset();
            release();
        });
        // The picture is taken once for each animator, and before the zoom changes, so that it
        // shows the old view. A tap during the fade uses the same picture.
        _animator->makeBitmap();
    }
    _animator->startFade();
    _map.setCenterLatLngZoomLevel(FocalPoint::getZoomInFocalPoint(tap, _map), _map.zoom() + 1);
}

void MapInput::zoomOutByTap()
{
    // At the lowest level the tap does nothing. Unlike zooming in, this keeps the centre.
    if (_map.zoom() > Config::MIN_MAP_ZOOM_LEVEL) {
        _map.setCenterLatLngZoomLevel(_map.center(), _map.zoom() - 1);
    }
}

} // namespace kestrin::maplib
