#pragma once

#include "maplib/services/directions/DragState.h"
#include "maplib/services/directions/RouteSettings.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timer.h"

#include <functional>

namespace kestrin::maplib {

class DragEvent;
class Ribbon;
class RouteRibbon;

/// Drag-to-reroute. While a leg line or a point of the route is dragged it asks for previews, a few a second
/// at most, and at the drop for a route through the locations of the last one. It dispatches
/// `DirectionsEvent::DRAG_RESULT` for each preview.
class DirectionsDragHandler : public EventDispatcher {
public:
    /// How the handler has its client ask the service.
    struct Requests {
        std::function<void(const DragLocation&)> preview;
        /// Without stops the route goes through the client's unchanged locations.
        std::function<void(std::optional<RouteStops>)> reroute;
    };
    using AnswerHandler = std::function<void(const XmlElement&)>;

    DirectionsDragHandler(std::shared_ptr<RouteSettings> settings, Requests requests);

    /// Listens to the lines and points that the display has now.
    void watch(const std::shared_ptr<RouteRibbon>& display);
    /// Forgets the display and any drag, and takes the preview off the map.
    void reset();

    /// What to do with the answer to a drag request that is being sent. Once another drag has begun, or the
    /// route was removed, it does nothing.
    AnswerHandler expectAnswer(const QString& shapeFormat);
    void removePreview();

private:
    void ribbonDragStart(const DragEvent& event);
    void ribbonDragMove(const DragEvent& event);
    void ribbonDragEnd();
    void poiDragging(const Event& event);
    void poiDragEnd();

    void beginDrag(DragState state);
    void moveTo(const LatLng& position);
    void checkDrag();
    /// Returns false when the drop is refused, because the service found no way there.
    bool dragDrop();
    void updateRibbonDragState(bool dragging);

    void onDragSuccess(const XmlElement& answer, const QString& shapeFormat);
    void showStreet(const XmlElement& answer) const;
    void showPreview(const std::shared_ptr<Ribbon>& preview);

    std::shared_ptr<RouteSettings> _settings;
    Requests _requests;
    std::weak_ptr<RouteRibbon> _display;
    /// Each drag has a state of its own, by which its answers recognise it.
    std::shared_ptr<DragState> _state;
    std::shared_ptr<Ribbon> _preview;
    Timer _dragTimer;
};

} // namespace kestrin::maplib
