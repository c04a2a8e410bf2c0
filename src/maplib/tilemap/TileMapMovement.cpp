// How the map view moves: dragging, sliding, centring, zooming and fitting.

#include "maplib/LatLngCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/view/TileMapParts.h"

namespace kestrin::maplib {

// Dragging

void TileMap::scrollMap(double dx, double dy)
{
    // The step goes to the scroller, not to the slider, so slideSteps() and slideDelay() are not
    // consulted here.
    _parts->scroller.step({dx, dy});
}

bool TileMap::draggable() const
{
    return _parts->dragger.isEnabled();
}

void TileMap::setDraggable(bool draggable)
{
    _parts->dragger.setEnabled(draggable);
}

bool TileMap::isDragging() const
{
    return _parts->dragger.isActive();
}

void TileMap::endMapDrag()
{
    _parts->dragger.end();
}

double TileMap::mapFriction() const
{
    return _parts->dragger.friction();
}

// The value is kept by the dragger, next to the enabled and active flags, and is not handed to the
// slider.
void TileMap::setMapFriction(double friction)
{
    _parts->dragger.setFriction(friction);
}

void TileMap::onClick(const Event& event)
{
    _parts->input.onClick(event);
}

void TileMap::onDoubleClick(const Event& event)
{
    _parts->input.onDoubleClick(event);
}

// Sliding

void TileMap::slideMapByOffset(QPointF offset)
{
    _parts->slider.slideBy(offset);
}

void TileMap::slideMapToPoint(QPointF point)
{
    _parts->slider.slideTo(point);
}

void TileMap::slideMapToLatLng(const LatLng& position)
{
    _parts->slider.slideTo(position);
}

// Takes another way through the slider than slideMapToLatLng(): panTo() instead of slideTo(), so
// the two calls are not interchangeable.
void TileMap::panToLatLng(const LatLng& position)
{
    _parts->slider.panTo(position);
}

// The eight pan methods differ only in the direction vector. Its y axis points down the screen, so
// north is {0, -1} and south is {0, 1}.
void TileMap::panNorth(double percent)
{
    _parts->slider.pan({0, -1}, percent);
}

void TileMap::panSouth(double percent)
{
    _parts->slider.pan({0, 1}, percent);
}

void TileMap::panEast(double percent)
{
    _parts->slider.pan({1, 0}, percent);
}

void TileMap::panWest(double percent)
{
    _parts->slider.pan({-1, 0}, percent);
}

// A diagonal sets both components to a full 1, so its vector is about 1.41 long rather than 1. The
// percentage is passed on without correcting for that.
void TileMap::panNorthWest(double percent)
{
    _parts->slider.pan({-1, -1}, percent);
}

void TileMap::panSouthWest(double percent)
{
    _parts->slider.pan({-1, 1}, percent);
}

void TileMap::panNorthEast(double percent)
{
    _parts->slider.pan({1, -1}, percent);
}

void TileMap::panSouthEast(double percent)
{
    _parts->slider.pan({1, 1}, percent);
}

int TileMap::slideSteps() const
{
    return _parts->slider.steps();
}

void TileMap::setSlideSteps(int steps)
{
    _parts->slider.setSteps(steps);
}

double TileMap::slideDelay() const
{
    return _parts->slider.delay();
}

void TileMap::setSlideDelay(double delay)
{
    _parts->slider.setDelay(delay);
}

bool TileMap::isSliding() const
{
    return _parts->slider.isSliding();
}

// Centring and zooming

void TileMap::setCenter(const LatLng& position, int zoom)
{
    // Changing the zoom level is left out when there is nothing to change. At zoom 12, a call with
    // NO_ZOOM or 12 only recentres, while 13 goes through recenterAndZoom().
    if (zoom == NO_ZOOM || zoom == this->zoom()) {
        _parts->zoomer.recenter(position);
    } else {
        setCenterLatLngZoomLevel(position, zoom);
    }
}

// Unlike setCenter(), this does not compare the level with the current one and does not treat
// NO_ZOOM specially, so callers pass a real level.
void TileMap::setCenterLatLngZoomLevel(const LatLng& position, int zoom)
{
    _parts->zoomer.recenterAndZoom(position, zoom);
}

void TileMap::setCenterXY(QPointF point)
{
    _parts->zoomer.recenterOn(point);
}

void TileMap::setZoomLevel(int zoom)
{
    _parts->zoomer.zoomTo(zoom);
}

// No limit is checked here: from level 5 this asks for 6, and from the highest level it still asks
// for one more. Any clamping is up to zoomTo().
void TileMap::zoomIn()
{
    setZoomLevel(zoom() + 1);
}

void TileMap::zoomOut()
{
    setZoomLevel(zoom() - 1);
}

bool TileMap::usePinchZoom() const
{
    return _parts->pinch.isEnabled();
}

void TileMap::setUsePinchZoom(bool use)
{
    _parts->pinch.setEnabled(use);
}

const std::optional<ZoomSettings>& TileMap::zoomSettings() const
{
    return _parts->animatedZoom.settings();
}

// An empty optional is a valid argument and is stored as such, so readers of zoomSettings() must
// test it before use.
void TileMap::setZoomSettings(std::optional<ZoomSettings> settings)
{
    _parts->animatedZoom.setSettings(std::move(settings));
}

// Best fit

void TileMap::bestFit(bool keepCenter, int minZoom, int maxZoom)
{
    // Fits the positions that the point-of-interest layer reports, not the shape collections as
    // such.
    bestFitLL(_parts->pois->positions(), keepCenter, minZoom, maxZoom);
}

void TileMap::bestFitLL(const std::vector<LatLng>& positions, bool keepCenter, int minZoom, int maxZoom)
{
    // Without a box around the positions there is nothing to fit, and the view keeps its centre
    // and zoom level.
    if (const auto box = RectLL::around(positions)) {
        zoomToRect(*box, keepCenter, minZoom, maxZoom);
    }
}

void TileMap::bestFitLL(const LatLngCollection& positions, bool keepCenter, int minZoom, int maxZoom)
{
    bestFitLL(positions.points(), keepCenter, minZoom, maxZoom);
}

// The rectangle is already known here, so the test for a missing box in the overload for positions
// is not needed. All the fitting methods meet in zoomToRect().
void TileMap::bestFitLL(const RectLL& rect, bool keepCenter, int minZoom, int maxZoom)
{
    zoomToRect(rect, keepCenter, minZoom, maxZoom);
}

void TileMap::zoomToRect(const RectLL& rect, bool keepCenter, int minZoom, int maxZoom)
{
    _parts->zoomer.fit(rect, keepCenter, minZoom, maxZoom);
}

int TileMap::bestFitMargin() const
{
    return _parts->zoomer.fitMargin();
}

// The margin lives in the zoomer, which also does the fitting. Setting it does not call fit()
// again from here.
void TileMap::setBestFitMargin(int margin)
{
    _parts->zoomer.setFitMargin(margin);
}

} // namespace kestrin::maplib
