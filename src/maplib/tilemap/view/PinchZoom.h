#pragma once

#include "maplib/tilemap/ZoomSettings.h"

#include <QPointF>

#include <memory>
#include <optional>

namespace kestrin {
class DisplayObject;
class GestureEvent;
} // namespace kestrin

namespace kestrin::maplib {

class MapDragger;
class TileLayerAnimator;
class TileMap;

/// Zooms a map view by one level at the end of a pinch or a stretch. Until then only a snapshot follows the
/// fingers. A gesture is taken or refused as a whole, and none is taken before the last one has faded.
class PinchZoom {
public:
    PinchZoom(TileMap& map, DisplayObject& canvas, MapDragger& dragger);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    void onGesture(const GestureEvent& event);

private:
    /// What the map does without for the time of a gesture.
    struct MapSettings {
        bool draggable = true;
        double friction = 0;
        std::optional<ZoomSettings> zoomSettings;
    };

    bool canFollow(const GestureEvent& event) const;
    void doPinchZoomBegin(const GestureEvent& event);
    void doPinchZoomUpdate(const GestureEvent& event);
    void doPinchZoomEnd();
    void takeSnapshot();
    MapSettings exchangeMapSettings(MapSettings settings);
    void restoreMapSettings();

    TileMap& _map;
    DisplayObject& _canvas;
    MapDragger& _dragger;
    bool _enabled = true;
    bool _following = false;
    /// The gesture's stretching reports less its pinching ones.
    int _balance = 0;
    QPointF _touchPoint;
    MapSettings _savedSettings;
    std::shared_ptr<TileLayerAnimator> _animator;
};

} // namespace kestrin::maplib
