#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timer.h"

#include <QPointF>

namespace kestrin {
class Bitmap;
}

namespace kestrin::maplib {

class TileMap;

class TileLayerAnimatorEvent : public Event {
public:
    static constexpr EventType<TileLayerAnimatorEvent> ANIMATOR_START{"animator_start"};
    /// Comes at each tick, before the opacity changes.
    static constexpr EventType<TileLayerAnimatorEvent> ANIMATOR_UPDATE{"animator_update"};
    /// Comes when the snapshot is gone.
    static constexpr EventType<TileLayerAnimatorEvent> ANIMATOR_END{"animator_end"};

    explicit TileLayerAnimatorEvent(EventType<TileLayerAnimatorEvent> type, bool bubbles = false,
                                    bool cancelable = false)
        : Event(type, bubbles, cancelable)
    {
    }
};

/// A snapshot on top of a map view, which hides a zoom step while it is scaled and faded.
/// It is meant to be shared, as a listener may drop it at its end.
class TileLayerAnimator : public EventDispatcher {
public:
    static inline const QString BITMAP_NAME = "tileLayerAnimatorBitmap";

    explicit TileLayerAnimator(TileMap& map);

    /// Takes the snapshot of the whole view as it looks now.
    void makeBitmap();
    /// Scales the snapshot further, keeping a view pixel where it is.
    void scaleAroundPoint(QPointF point, double scaleX, double scaleY);
    /// A fade under way goes on from the opacity that it has reached.
    void startFade();

private:
    void fade();

    TileMap& _map;
    std::shared_ptr<Bitmap> _bitmap;
    Timer _fadeTimer;
};

} // namespace kestrin::maplib
