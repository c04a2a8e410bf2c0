/*
 * Turns pointer drags on a drawn route into preview requests and, at the drop, into a request for
 * a new route. Leg lines and points report through separate listeners but share one `DragState`:
 * `beginDrag()` makes it, `moveTo()` records positions in it, the timer's `checkDrag()` sends the
 * latest of them and `dragDrop()` ends the drag. Answers come back through the handler from
 * `expectAnswer()`, which keeps the last usable one in the state for the drop. `watch()` has to
 * run before a drag can begin, and `reset()` ends timer, state and preview together.
 */
#include "maplib/services/directions/DirectionsDragHandler.h"

#include "maplib/services/ServiceXml.h"
#include "maplib/services/directions/DirectionsEvent.h"
#include "maplib/services/directions/DirectionsPoint.h"
#include "maplib/services/directions/DragIndicator.h"
#include "maplib/services/directions/DragRibbon.h"
#include "maplib/services/directions/RouteRibbon.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/PoiEvent.h"
#include "maplib/util/Tooltip.h"

namespace kestrin::maplib {

namespace {

constexpr double DRAG_TIMER_INTERVAL = 275;
constexpr double ALPHA_WHILE_DRAGGING = 0.3;
constexpr const char* PREVIEW_KEY = "dragRouteRibbonShapeColl";

// Takes the first location that is flagged as dragged and also has a street; a flagged one without
// a street is passed over.
QString draggedStreet(const XmlElement& answer)
{
    for (const XmlElement& location : answer.children("route/locations/location")) {
        if (location.textAt("dragPoint") == "true" && location.child("street")) {
            return serviceText(location.child("street"));
        }
    }
    return "(no street data)";
}

// A shape comes either as `latLng` children or as text, so it is empty only when both are missing.
bool hasEmptyShape(const XmlElement& answer)
{
    const XmlElement shapePoints = answer.child("route/shape/shapePoints");
    return !shapePoints.child("latLng") && shapePoints.text().isEmpty();
}

} // namespace

DirectionsDragHandler::DirectionsDragHandler(std::shared_ptr<RouteSettings> settings, Requests requests)
    : _settings(std::move(settings)),
      _requests(std::move(requests)),
      _dragTimer(this, DRAG_TIMER_INTERVAL, [this] { checkDrag(); })
{
}

void DirectionsDragHandler::watch(const std::shared_ptr<RouteRibbon>& display)
{
    // Held weakly: once the display is gone, late drag events from its lines and points begin
    // nothing.
    _display = display;
    for (const auto& leg : display->getRibbonShapes()->getAll<DragRibbon>()) {
        leg->addEventListener(DragEvent::RIBBON_DRAG_START, this, &DirectionsDragHandler::ribbonDragStart);
        leg->addEventListener(DragEvent::RIBBON_DRAG_MOVE, this, &DirectionsDragHandler::ribbonDragMove);
        leg->addEventListener(DragEvent::RIBBON_DRAG_END, this, &DirectionsDragHandler::ribbonDragEnd);
    }
    for (const auto& point : display->points()) {
        point->addEventListener(PoiEvent::DRAGGING, this, &DirectionsDragHandler::poiDragging);
        point->addEventListener(PoiEvent::DRAG_END, this, &DirectionsDragHandler::poiDragEnd);
    }
}

void DirectionsDragHandler::reset()
{
    _dragTimer.stop();
    _display.reset();
    // This also silences answers that are still on their way, since their handlers hold the state
    // only weakly.
    _state.reset();
    removePreview();
}

DirectionsDragHandler::AnswerHandler DirectionsDragHandler::expectAnswer(const QString& shapeFormat)
{
    // A preview may be requested without a drag having begun here, and its answer still needs a
    // state to go to.
    if (!_state) {
        _state = std::make_shared<DragState>();
    }
    // The format is captured with the request, so the answer's points are read in the format that
    // this request was given.
    return [this, drag = std::weak_ptr(_state), shapeFormat](const XmlElement& answer) {
        if (!drag.expired()) {
            onDragSuccess(answer, shapeFormat);
        }
    };
}

void DirectionsDragHandler::removePreview()
{
    // The preview is removed through the map it is on, which need not be the one in the settings
    // any more.
    if (const auto preview = std::exchange(_preview, nullptr); preview && preview->map()) {
        preview->map()->removeShape(preview);
    }
}

void DirectionsDragHandler::ribbonDragStart(const DragEvent& event)
{
    if (event.ribbon && !_display.expired()) {
        // Dragging a line describes a pass-through location at the pointer, placed by the number
        // of its leg.
        beginDrag(
            {.location = {event.latLng, event.ribbon->legNumber(), DirectionsConstants::LOCATION_TYPE_VIA},
             .ribbon = event.ribbon});
    }
}

void DirectionsDragHandler::ribbonDragMove(const DragEvent& event)
{
    if (_state) {
        moveTo(event.latLng);
    }
}

void DirectionsDragHandler::ribbonDragEnd()
{
    if (_state) {
        dragDrop();
    }
}

void DirectionsDragHandler::poiDragging(const Event& event)
{
    auto* point = dynamic_cast<DirectionsPoint*>(event.target());
    const TileMap* map = _settings->map.get();
    if (!point || !map || _display.expired()) {
        return;
    }
    // No listener reports the start of a point's drag, so the first `DRAGGING` event opens it. The
    // start position has to be saved before the point is moved below, because a refused drop puts
    // the point back there.
    if (!_state || _state->draggingPoi != point) {
        beginDrag({.location = {point->latLng(), point->key().toInt(), point->type(), false},
                   .draggingPoi = point,
                   .poiStartLatLng = point->latLng()});
    }
    point->setLatLng(map->pixToLL(map->pointerPosition()));
    if (point->latLng() != _state->location.position) {
        moveTo(point->latLng());
    }
}

void DirectionsDragHandler::poiDragEnd()
{
    // A tap ends a drag that never began.
    const auto state = _state;
    // The local copy keeps both positions readable even if the reroute in `dragDrop()` replaces or
    // clears `_state`. Emptying `draggingPoi` makes the next drag of the same point begin afresh.
    if (const auto point = state ? std::exchange(state->draggingPoi, nullptr).lock() : nullptr) {
        point->setLatLng(dragDrop() ? state->location.position : state->poiStartLatLng);
    }
    if (const auto display = _display.lock()) {
        display->updateRibbonShapes();
    }
}

void DirectionsDragHandler::beginDrag(DragState state)
{
    _state = std::make_shared<DragState>(std::move(state));
    updateRibbonDragState(true);
    _dragTimer.restart();
}

void DirectionsDragHandler::moveTo(const LatLng& position)
{
    _state->location.position = position;
    _state->poiMoved = true;
    // `checkDrag()` stops the timer at its tick, so a movement has to start it again; while the
    // pointer rests, nothing is sent.
    _dragTimer.start();
}

void DirectionsDragHandler::checkDrag()
{
    _dragTimer.stop();
    // Clearing the flag as it is read keeps one movement from being sent twice. Moves to A, B and
    // C before a tick yield a single preview, for C.
    if (_state && std::exchange(_state->poiMoved, false)) {
        _requests.preview(_state->location);
    }
}

bool DirectionsDragHandler::dragDrop()
{
    _dragTimer.stop();
    updateRibbonDragState(false);
    const XmlElement answer = _state->dragResponse;
    // An answer with an empty shape refuses the drop, and no request goes out. If no answer has
    // been stored yet, the drop is accepted and the route is requested without new stops.
    if (answer && hasEmptyShape(answer)) {
        return false;
    }
    _requests.reroute(answer ? std::optional(_state->getLocations()) : std::nullopt);
    return true;
}

void DirectionsDragHandler::updateRibbonDragState(bool dragging)
{
    if (const auto display = _display.lock()) {
        for (const auto& leg : display->getRibbonShapes()->getAll<DragRibbon>()) {
            leg->setColorAlpha(dragging ? ALPHA_WHILE_DRAGGING : _settings->ribbonProperties.colorAlpha);
        }
    }
}

void DirectionsDragHandler::onDragSuccess(const XmlElement& answer, const QString& shapeFormat)
{
    if (!answer) {
        return;
    }
    // The street is shown even when no route leads there. Only a route whose shape can be read
    // replaces `dragResponse`, so a failed preview leaves the last good one for the drop.
    showStreet(answer);
    if (!isRouteFound(answer) || !RouteAnswer::read(answer)) {
        return;
    }
    _settings->scaleWidthToZoom();
    const auto preview = std::make_shared<Ribbon>(PREVIEW_KEY, _settings);
    if (preview->updateRibbonShapePoints(answer.child("route/shape/shapePoints"), shapeFormat)) {
        _state->dragResponse = answer;
        showPreview(preview);
        // Listeners run last, when the state and the preview already match the answer.
        dispatchEvent(DirectionsEvent(answer, DirectionsEvent::DRAG_RESULT));
    }
}

void DirectionsDragHandler::showStreet(const XmlElement& answer) const
{
    const auto indicator = _state->ribbon ? _state->ribbon->dragIndicator() : nullptr;
    if (indicator && indicator->tooltip()->isVisible()) {
        indicator->updateIndicatorText(draggedStreet(answer));
    }
}

void DirectionsDragHandler::showPreview(const std::shared_ptr<Ribbon>& preview)
{
    removePreview();
    if (TileMap* map = _settings->map.get()) {
        // The preview runs under the pointer, and must not take it from what is being dragged.
        preview->setPointerEnabled(false);
        _preview = preview;
        map->addShape(preview);
    }
}

} // namespace kestrin::maplib
