#pragma once

#include "maplib/LatLng.h"
#include "runtime/events/EventDispatcher.h"

#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

namespace kestrin::maplib {

class IShape;

/// What happens on a map view. Each type fills only some of the payload; the rest stays empty.
class TileMapEvent : public Event {
public:
    using Type = EventType<TileMapEvent>;

    /// Both carry `xy`, `ll`, `srcObject` and, on a shape, `shape`. A click that ends a drag is swallowed.
    static constexpr Type CLICK{"tilemapclick"};
    static constexpr Type DOUBLE_CLICK{"tilemapdblclick"};
    /// Carries `prevZoom` and, unless the map is recentred too, `zoomDir`.
    static constexpr Type ZOOM_START{"zoomstart"};
    /// Carries `prevZoom` and `zoom`.
    static constexpr Type ZOOM_END{"zoomend"};
    /// Carries `mapType` and `prevMapType`.
    static constexpr Type MAP_TYPE_CHANGED{"maptypechanged"};
    static constexpr Type SHAPE_ADDED{"shapeadded"};
    static constexpr Type SHAPE_REMOVED{"shaperemoved"};
    static constexpr Type MAP_CLEARED{"mapcleared"};
    static constexpr Type INFOWINDOW_OPEN{"infowindowopen"};
    static constexpr Type INFOWINDOW_CLOSE{"infowindowclose"};
    static constexpr Type MOVE_START{"movestart"};
    /// A scroll step is about to move the map.
    static constexpr Type MOVE{"tilemapmove"};
    static constexpr Type MOVE_END{"moveend"};
    /// Follows the `MOVE_END` of a drag, with `dragDirection` and `dragPercentage`.
    static constexpr Type DRAG_END{"dragend"};
    static constexpr Type MAX_ZOOM_LEVELS_CHANGED{"maxzoomlevelschanged"};
    static constexpr Type SIZE_CHANGED{"mapresize"};
    /// Carries the tile as `srcObject` and its position in its layer as `xy`.
    static constexpr Type TILE_LOADED{"tileloaded"};
    static constexpr Type ALL_TILES_LOADED{"alltilesloaded"};
    /// Only tile layers dispatch this one.
    static constexpr Type VIEWABLE_TILES_LOADED{"viewabletilesloaded"};
    static constexpr Type MAP_ROTATE{"maprotate"};
    static constexpr Type TILE_LAYER_ADDED{"tileLayeradded"};
    static constexpr Type TILE_LAYER_REMOVED{"tileLayerremoved"};
    static constexpr Type REBUILD_LAYERS{"rebuildLayers"};
    /// Ends every scroll step, also one that moved nothing.
    static constexpr Type SCROLL_MAP{"scrollmap"};

    explicit TileMapEvent(Type type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _type(type)
    {
    }

    /// An event of the same type and payload that has not been dispatched yet.
    TileMapEvent clone() const
    {
        TileMapEvent copy(_type, bubbles(), cancelable());
        copy._payload = _payload;
        return copy;
    }

    std::optional<QPointF> xy() const { return _payload.xy; }
    std::optional<LatLng> ll() const { return _payload.ll; }
    const std::shared_ptr<IShape>& shape() const { return _payload.shape; }
    std::optional<int> zoom() const { return _payload.zoom; }
    std::optional<int> prevZoom() const { return _payload.prevZoom; }
    /// "in" or "out".
    const QString& zoomDir() const { return _payload.zoomDir; }
    const QString& mapType() const { return _payload.mapType; }
    const QString& prevMapType() const { return _payload.prevMapType; }
    /// The compass direction in which the map's content moved, such as "n" or "sw"; empty when it did not.
    const QString& dragDirection() const { return _payload.dragDirection; }
    /// The length of a drag as a percentage of the view.
    std::optional<int> dragPercentage() const { return _payload.dragPercentage; }
    EventDispatcher* srcObject() const { return _payload.srcObject.get(); }

    // Library-internal
    void setXY(QPointF xy) { _payload.xy = xy; }
    void setLL(const LatLng& ll) { _payload.ll = LatLng(ll.lat(), ll.lng()); }
    void setShape(std::shared_ptr<IShape> shape) { _payload.shape = std::move(shape); }
    void setZoom(int zoom) { _payload.zoom = zoom; }
    void setPrevZoom(int zoom) { _payload.prevZoom = zoom; }
    void setZoomDir(const QString& direction) { _payload.zoomDir = direction; }
    void setMapType(const QString& type) { _payload.mapType = type; }
    void setPrevMapType(const QString& type) { _payload.prevMapType = type; }
    void setDragDirection(const QString& direction) { _payload.dragDirection = direction; }
    void setDragPercentage(int percentage) { _payload.dragPercentage = percentage; }
    void setSrcObject(EventDispatcher* object) { _payload.srcObject = object; }

private:
    struct Payload {
        std::optional<QPointF> xy;
        std::optional<LatLng> ll;
        std::shared_ptr<IShape> shape;
        std::optional<int> zoom;
        std::optional<int> prevZoom;
        QString zoomDir;
        QString mapType;
        QString prevMapType;
        QString dragDirection;
        std::optional<int> dragPercentage;
        WeakRef<EventDispatcher> srcObject;
    };

    Type _type;
    Payload _payload;
};

} // namespace kestrin::maplib
