/*
 * Follows a two-finger gesture with a scaled snapshot of the map and changes the level by one when
 * the fingers lift. Begin stores the map's settings and takes the snapshot, updates scale it and
 * count directions, and End starts the fade and the zoom. The settings come back only when the
 * animator reports its end; until then _animator is set and a new Begin is ignored.
 */
#include "maplib/tilemap/view/PinchZoom.h"

#include "maplib/Config.h"
#include "maplib/tilemap/FocalPoint.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/MapDragger.h"
#include "maplib/tilemap/view/TileLayerAnimator.h"
#include "runtime/input/GestureEvent.h"

namespace kestrin::maplib {

namespace {

bool isStretch(const GestureEvent& event)
{
    return event.scaleX > 1;
}

} // namespace

PinchZoom::PinchZoom(TileMap& map, DisplayObject& canvas, MapDragger& dragger)
    : _map(map), _canvas(canvas), _dragger(dragger)
{
}

void PinchZoom::onGesture(const GestureEvent& event)
{
    if (event.phase == GesturePhase::Begin && !_animator && canFollow(event)) {
        doPinchZoomBegin(event);
    } else if (event.phase == GesturePhase::Update && _following && canFollow(event)) {
        doPinchZoomUpdate(event);
    } else if (event.phase == GesturePhase::End && _following) {
        doPinchZoomEnd();
    }
}

// Updates towards a limit that is already reached are dropped and not counted. At the lowest level
// a gesture must begin as a stretch, and its balance then can't fall below 1, so the end never
// zooms past the limit while the level stays as it was. End doesn't ask here, so disabling midway
// still finishes the gesture.
bool PinchZoom::canFollow(const GestureEvent& event) const
{
    return _enabled && (isStretch(event) ? _map.zoom() < Config::MAX_MAP_ZOOM_LEVEL
                                         : _map.zoom() > Config::MIN_MAP_ZOOM_LEVEL);
}

void PinchZoom::doPinchZoomBegin(const GestureEvent& event)
{
    _following = true;
    // The zoom settings are left out and so are empty for the time of the gesture.
    _savedSettings = exchangeMapSettings({.draggable = false, .friction = TileMap::NO_THROW});
    takeSnapshot();
    _touchPoint = _map.globalToLocal(event.stagePoint);
    _balance = isStretch(event) ? 1 : -1;
}

void PinchZoom::doPinchZoomUpdate(const GestureEvent& event)
{
    _animator->scaleAroundPoint(_touchPoint, event.scaleX, event.scaleY);
    if (isStretch(event)) {
        ++_balance;
    } else {
        --_balance;
        // Around the shrinking snapshot, the live map would look like a second map.
        _canvas.setVisible(false);
    }
}

void PinchZoom::doPinchZoomEnd()
{
    _following = false;
    _canvas.setVisible(true);
    _animator->startFade();
    // A tie zooms out: a stretch at Begin, then one stretching and two pinching updates, count 1,
    // 2, 1, 0.
    if (_balance > 0) {
        _map.setCenter(FocalPoint::getZoomInFocalPoint(_touchPoint, _map), _map.zoom() + 1);
    } else {
        _map.setCenter(_map.center(), _map.zoom() - 1);
    }
    _dragger.abandon();
}

void PinchZoom::takeSnapshot()
{
    _animator = std::make_shared<TileLayerAnimator>(_map);
    _animator->addEventListener(TileLayerAnimatorEvent::ANIMATOR_END, &_map,
                                [this] { restoreMapSettings(); });

    // The controls are taken off so that the snapshot doesn't contain them. This list is a copy,
    // which keeps them alive and in order until they are added again.
    const auto controls = _map.getControls();
    _map.removeAllControls();
    _animator->makeBitmap();
    for (const auto& control : controls) {
        _map.addControl(control);
    }
}

PinchZoom::MapSettings PinchZoom::exchangeMapSettings(MapSettings settings)
{
    MapSettings previous{_map.draggable(), _map.mapFriction(), _map.zoomSettings()};
    _map.setDraggable(settings.draggable);
    _map.setMapFriction(settings.friction);
    _map.setZoomSettings(std::move(settings.zoomSettings));
    return previous;
}

void PinchZoom::restoreMapSettings()
{
    exchangeMapSettings(_savedSettings);
    // Letting go of the animator is what admits the next gesture.
    _animator.reset();
}

} // namespace kestrin::maplib
