#pragma once

#include "maplib/Config.h"
#include "maplib/tilemap/IShape.h"
#include "maplib/tilemap/draw/ShapeParams.h"
#include "maplib/tilemap/draw/StyledShape.h"
#include "runtime/display/DisplayContainer.h"

namespace kestrin::maplib {

class MapDraw;

using MapDraws = std::vector<std::shared_ptr<MapDraw>>;

/// A shape made of drawings, from which its cutouts are erased. It is drawn when a movement of the map ends
/// and moves as a bitmap in between. Its style and points are those of its first drawing, which the first
/// setter makes; on an overlay that has none and cannot make one, the setters raise.
class ShapeOverlay : public DisplayContainer, public IShape, public StyledShape {
public:
    explicit ShapeOverlay(const ShapeOverlay* copyFrom = nullptr);

    /// Takes the other overlay's key and wish to be seen, leaves its own map, and appends clones of the
    /// other's drawings and cutouts.
    void copy(const ShapeOverlay& other);
    /// Does not redraw.
    void setAll(const ShapeParams& values);

    const QString& key() const { return _key; }
    void setKey(const QString& key) { _key = key; }

    EventDispatcher& dispatcher() override { return *this; }
    TileMap* map() const { return _map.get(); }
    void setMap(TileMap* map) override;
    void draw() override;
    bool hasDrawn() const { return _hasDrawn; }
    void setHasDrawn(bool hasDrawn) { _hasDrawn = hasDrawn; }

    /// The wish to be seen. `isVisible` tells whether the zoom window lets it come true.
    bool visible() const { return _wanted; }
    bool getVisible() const { return _wanted; }
    void setVisible(bool visible) override;
    int minZoomLevel() const { return _minZoomLevel; }
    void setMinZoomLevel(int zoom);
    int maxZoomLevel() const { return _maxZoomLevel; }
    void setMaxZoomLevel(int zoom);

    MapDraws drawings() const { return _drawings; }
    void setDrawings(const MapDraws& drawings) { replaceAll(_drawings, *this, drawings); }
    void addDrawing(std::shared_ptr<MapDraw> drawing) { addMapDraw(_drawings, *this, std::move(drawing)); }
    void removeDrawing(const MapDraw& drawing) { remove(_drawings, drawing); }
    void removeDrawingAt(int index) { removeAt(_drawings, index); }

    MapDraws cutouts() const { return _cutouts; }
    void setCutouts(const MapDraws& cutouts) { replaceAll(_cutouts, *_eraser, cutouts); }
    void addCutout(std::shared_ptr<MapDraw> cutout) { addMapDraw(_cutouts, *_eraser, std::move(cutout)); }
    void removeCutout(const MapDraw& cutout) { remove(_cutouts, cutout); }
    void removeCutoutAt(int index) { removeAt(_cutouts, index); }

    /// Appends a drawing to a list and has it paint into that container. Raises for null.
    void addMapDraw(MapDraws& list, DisplayContainer& container, std::shared_ptr<MapDraw> drawing);

    const DrawStyle& style() const override;
    const LatLngCollection& shapePoints() const override;
    void setShapePoints(LatLngCollection points) override;
    /// The points of all drawings, and then those of all cutouts.
    LatLngCollection boundingShapePoints() const;

    // Library-internal
    void restyle(const DrawStyle& style, bool showsNow) override;

protected:
    /// The base overlay has no kind of drawing of its own and gives null.
    virtual std::shared_ptr<MapDraw> createDefaultDrawing();
    virtual void drawShape();
    /// Whether the drawings are rendered once into a picture that is then moved with the map, which saves
    /// stroking and filling them at every frame. Cutouts are erased from that picture, so they always have
    /// one.
    virtual bool cachesDrawings() const { return true; }

    /// The first drawing, which is made if there is none.
    MapDraw& defaultDrawing();
    /// The same, kept from drawing itself alone over what the overlay shows until the overlay next draws.
    MapDraw& quietDefaultDrawing();
    /// The first drawing if there is one of that kind.
    template <class Kind>
    Kind* firstDrawingAs() const
    {
        return _drawings.empty() ? nullptr : dynamic_cast<Kind*>(_drawings.front().get());
    }
    void redrawIfDrawn();

private:
    void replaceAll(MapDraws& list, DisplayContainer& container, const MapDraws& replacements);
    void remove(MapDraws& list, const MapDraw& drawing);
    void removeAt(MapDraws& list, int index);
    MapDraws drawingsAndCutouts() const;
    void applyZoomWindow();

    QString _key;
    WeakRef<TileMap> _map;
    int _minZoomLevel = Config::MIN_MAP_ZOOM_LEVEL;
    int _maxZoomLevel = Config::MAX_MAP_ZOOM_LEVEL;
    bool _wanted = true;
    bool _hasDrawn = false;
    MapDraws _drawings;
    MapDraws _cutouts;
    /// What the cutouts paint into.
    std::shared_ptr<DisplayContainer> _eraser;
};

} // namespace kestrin::maplib
