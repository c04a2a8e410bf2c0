#pragma once

#include "maplib/tilemap/ZoomSettings.h"
#include "runtime/time/Timer.h"

#include <QImage>
#include <QRectF>

#include <memory>
#include <optional>

namespace kestrin {
class Bitmap;
class DisplayObject;
} // namespace kestrin

namespace kestrin::maplib {

class LayerStack;
class MapCanvas;
class TileMap;

/// Covers a zoom change with a picture of the old view, which grows or shrinks into its new place and fades.
class AnimatedZoom {
public:
    AnimatedZoom(TileMap& map, MapCanvas& canvas, const LayerStack& stack);

    const std::optional<ZoomSettings>& settings() const { return _settings; }
    void setSettings(std::optional<ZoomSettings> settings) { _settings = std::move(settings); }

    /// Runs a change to that zoom level, under the picture when the settings ask for it, the step is small
    /// and no animation runs. Otherwise a running animation stops.
    void perform(int zoom, const std::function<void()>& change);

private:
    bool shouldAnimate(int zoom) const;
    void animate(const std::function<void()>& change);
    QImage takePicture(const QRectF& area) const;
    DisplayObject& liveView() const;
    void tick();
    void placePicture(double elapsed);
    void stop();

    TileMap& _map;
    MapCanvas& _canvas;
    const LayerStack& _stack;
    std::optional<ZoomSettings> _settings;
    /// The settings of the running animation, which a pinch may take from the map meanwhile.
    ZoomSettings _running;
    Timer _timer;
    std::shared_ptr<Bitmap> _picture;
    double _startTime = 0;
    QRectF _from;
    QRectF _to;
};

} // namespace kestrin::maplib
