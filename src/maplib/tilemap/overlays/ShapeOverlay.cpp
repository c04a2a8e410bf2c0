/*
 * Paints a shape from two lists: its drawings paint into the overlay itself, its cutouts into a
 * child container that erases. Adding, removing or replacing an entry goes through a few list
 * helpers, which tie it to the map and its container or untie it, and then repaint if the overlay
 * has drawn before. While a map is set, the end of a drag or move repaints the shape, and the end
 * of a zoom only decides again whether it shows.
 */
#include "maplib/tilemap/overlays/ShapeOverlay.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/draw/MapDraw.h"
#include "runtime/Error.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

// A level outside the range gives the fallback and is not clamped to the nearer end, so a minimum
// above the range counts as no minimum at all.
int zoomLevelOr(int zoom, int fallback)
{
    return zoom >= Config::MIN_MAP_ZOOM_LEVEL && zoom <= Config::MAX_MAP_ZOOM_LEVEL ? zoom : fallback;
}

void attach(MapDraw& drawing, TileMap* map, DisplayContainer* container)
{
    // The flag goes first, so that the drawing does not paint itself while its map and container
    // change.
    drawing.setHasDrawn(false);
    drawing.setMap(map);
    drawing.setSprite(container);
}

void detach(MapDraw& drawing)
{
    attach(drawing, nullptr, nullptr);
}

} // namespace

ShapeOverlay::ShapeOverlay(const ShapeOverlay* copyFrom) : _eraser(addNew<DisplayContainer>())
{
    setBlendMode(BlendMode::Group);
    setDoubleClickEnabled(true);
    _eraser->setBlendMode(BlendMode::Erase);
    _eraser->setPointerEnabled(false);
    if (copyFrom) {
        copy(*copyFrom);
    }
}

void ShapeOverlay::copy(const ShapeOverlay& other)
{
    _key = other._key;
    // The qualified calls pass by overrides in subclasses, also when the object copied into is
    // fully built.
    ShapeOverlay::setMap(nullptr);
    ShapeOverlay::setVisible(other._wanted);
    // The getter returns a copy of the list, so the loop holds even when an overlay is copied into
    // itself.
    for (const auto& drawing : other.drawings()) {
        addDrawing(drawing->clone());
    }
    for (const auto& cutout : other.cutouts()) {
        addCutout(cutout->clone());
    }
}

void ShapeOverlay::setAll(const ShapeParams& values)
{
    // This throws if there is no drawing and none can be made; key and visibility are then still
    // as they were.
    quietDefaultDrawing().copyParams(values);
    _key = values.key.value_or(_key);
    setVisible(values.visible.value_or(_wanted));
}

void ShapeOverlay::setMap(TileMap* map)
{
    // Listeners leave the old map before the pointer changes. Setting the same map again thus
    // takes them off and puts them back.
    if (_map) {
        _map->removeEventListener(TileMapEvent::ZOOM_END, this, &ShapeOverlay::applyZoomWindow);
        _map->removeEventListener(TileMapEvent::DRAG_END, this, &ShapeOverlay::draw);
        _map->removeEventListener(TileMapEvent::MOVE_END, this, &ShapeOverlay::draw);
    }
    _map = map;
    if (map) {
        map->addEventListener(TileMapEvent::ZOOM_END, this, &ShapeOverlay::applyZoomWindow);
        map->addEventListener(TileMapEvent::DRAG_END, this, &ShapeOverlay::draw);
        map->addEventListener(TileMapEvent::MOVE_END, this, &ShapeOverlay::draw);
    }
    applyZoomWindow();
    for (const auto& drawing : drawingsAndCutouts()) {
        drawing->setMap(map);
    }
}

void ShapeOverlay::draw()
{
    if (!_map) {
        return;
    }
    drawShape();
    if (_map->showingProjection()) {
        _map->refreshProjection(boundsIn(map()));
    }
}

void ShapeOverlay::drawShape()
{
    _hasDrawn = true;
    // Erasing needs the overlay's own picture, so a single cutout forces Group even where
    // cachesDrawings() is false.
    setBlendMode(cachesDrawings() || !_cutouts.empty() ? BlendMode::Group : BlendMode::Normal);
    // The drawings share these two surfaces, so they are cleared once here and not by each
    // drawing.
    drawing().clear();
    _eraser->drawing().clear();
    for (const auto& drawing : drawingsAndCutouts()) {
        drawing->draw();
    }
    // Adding the eraser again moves it above children added since, so that it cuts into them too.
    addChild(_eraser);
}

void ShapeOverlay::redrawIfDrawn()
{
    if (_hasDrawn) {
        draw();
    }
}

void ShapeOverlay::setVisible(bool visible)
{
    _wanted = visible;
    applyZoomWindow();
}

void ShapeOverlay::setMinZoomLevel(int zoom)
{
    // The minimum stops at the maximum: with a window of 3 to 5, asking for 8 gives 5.
    _minZoomLevel = std::min(zoomLevelOr(zoom, Config::MIN_MAP_ZOOM_LEVEL), _maxZoomLevel);
    applyZoomWindow();
}

void ShapeOverlay::setMaxZoomLevel(int zoom)
{
    // The maximum likewise stops at the minimum. To move a window from 3 to 5 up to 8 to 10, set
    // the maximum first.
    _maxZoomLevel = std::max(zoomLevelOr(zoom, Config::MAX_MAP_ZOOM_LEVEL), _minZoomLevel);
    applyZoomWindow();
}

// Both ends count as inside. Without a map the display keeps its last state, and setMap decides
// anew.
void ShapeOverlay::applyZoomWindow()
{
    if (_map) {
        DisplayContainer::setVisible(_wanted && _map->zoom() >= _minZoomLevel &&
                                     _map->zoom() <= _maxZoomLevel);
    }
}

void ShapeOverlay::addMapDraw(MapDraws& list, DisplayContainer& container, std::shared_ptr<MapDraw> drawing)
{
    if (!drawing) {
        throw Error("ShapeOverlay cannot add a null drawing");
    }
    attach(*drawing, map(), &container);
    list.push_back(std::move(drawing));
    redrawIfDrawn();
}

void ShapeOverlay::replaceAll(MapDraws& list, DisplayContainer& container, const MapDraws& replacements)
{
    // With the flag off, addMapDraw does not repaint, so fifty replacements cost one repaint at
    // the end and not fifty.
    const bool hadDrawn = std::exchange(_hasDrawn, false);
    // The old drawings are detached before the new ones are attached, so one that is in both lists
    // ends up attached.
    for (const auto& drawing : std::exchange(list, {})) {
        detach(*drawing);
    }
    for (const auto& drawing : replacements) {
        addMapDraw(list, container, drawing);
    }
    _hasDrawn = hadDrawn;
    redrawIfDrawn();
}

void ShapeOverlay::remove(MapDraws& list, const MapDraw& drawing)
{
    // Drawings are matched by address. One that is not held gives the list's size as index, which
    // removeAt ignores.
    const auto found = std::ranges::find_if(list, [&](const auto& held) { return held.get() == &drawing; });
    removeAt(list, int(found - list.begin()));
}

void ShapeOverlay::removeAt(MapDraws& list, int index)
{
    if (index >= 0 && index < std::ssize(list)) {
        // This must precede the erase, which may destroy the drawing.
        detach(*list[index]);
        list.erase(list.begin() + index);
        redrawIfDrawn();
    }
}

MapDraws ShapeOverlay::drawingsAndCutouts() const
{
    MapDraws all = _drawings;
    all.insert(all.end(), _cutouts.begin(), _cutouts.end());
    return all;
}

std::shared_ptr<MapDraw> ShapeOverlay::createDefaultDrawing()
{
    return nullptr;
}

MapDraw& ShapeOverlay::defaultDrawing()
{
    if (_drawings.empty()) {
        auto drawing = createDefaultDrawing();
        if (!drawing) {
            throw Error("ShapeOverlay has no drawing");
        }
        addDrawing(std::move(drawing));
    }
    return *_drawings.front();
}

MapDraw& ShapeOverlay::quietDefaultDrawing()
{
    MapDraw& drawing = defaultDrawing();
    drawing.setHasDrawn(false);
    return drawing;
}

// Reading the style never makes a drawing, unlike setting it; the static gives the reference
// something to refer to.
const DrawStyle& ShapeOverlay::style() const
{
    static const DrawStyle initial;
    return _drawings.empty() ? initial : _drawings.front()->style();
}

void ShapeOverlay::restyle(const DrawStyle& style, bool showsNow)
{
    quietDefaultDrawing().restyle(style, showsNow);
    if (showsNow) {
        redrawIfDrawn();
    }
}

const LatLngCollection& ShapeOverlay::shapePoints() const
{
    static const LatLngCollection none;
    return _drawings.empty() ? none : _drawings.front()->shapePoints();
}

void ShapeOverlay::setShapePoints(LatLngCollection points)
{
    quietDefaultDrawing().setShapePoints(std::move(points));
    // Being on the map is enough here, whereas the other changes repaint only what has drawn
    // before.
    if (_map && _map->contains(this)) {
        draw();
    }
}

LatLngCollection ShapeOverlay::boundingShapePoints() const
{
    LatLngCollection points;
    for (const auto& drawing : drawingsAndCutouts()) {
        points.append(drawing->shapePoints());
    }
    return points;
}

} // namespace kestrin::maplib
