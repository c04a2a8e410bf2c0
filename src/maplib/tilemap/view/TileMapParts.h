/*
 * Makes and owns the parts of one map view and wires them to each other by reference. C++
 * initialises members in the order of their declaration and destroys them in reverse, so each part
 * stands below those it is given. Moving a member above something that its initialiser names would
 * hand it an object that does not exist yet.
 */
#pragma once

#include "maplib/tilemap/CursorManager.h"
#include "maplib/tilemap/PoiLayer.h"
#include "maplib/tilemap/ShapeCollections.h"
#include "maplib/tilemap/UserMessaging.h"
#include "maplib/tilemap/controls/MapControls.h"
#include "maplib/tilemap/controls/MapLogos.h"
#include "maplib/tilemap/view/AnimatedZoom.h"
#include "maplib/tilemap/view/LayerStack.h"
#include "maplib/tilemap/view/MapCanvas.h"
#include "maplib/tilemap/view/MapDragger.h"
#include "maplib/tilemap/view/MapInput.h"
#include "maplib/tilemap/view/MapPrinter.h"
#include "maplib/tilemap/view/MapScroller.h"
#include "maplib/tilemap/view/MapSlider.h"
#include "maplib/tilemap/view/MapZoomer.h"
#include "maplib/tilemap/view/PinchZoom.h"
#include "maplib/tilemap/view/PlatformKey.h"
#include "maplib/tilemap/view/ProjectionSlot.h"
#include "maplib/tilemap/view/TileGrid.h"
#include "maplib/tilemap/view/UsageReport.h"
#include "maplib/tilemap/view/Viewport.h"

namespace kestrin::maplib {

/// Everything behind a `TileMap`, with what each part is given. The map is not usable while they are being
/// made, so none may ask it anything in its constructor that another part would have to answer.
struct TileMapParts {
    // The given viewport is copied. The initialisers below see the member of that name, so the
    // parts share this copy and not the caller's object.
    TileMapParts(TileMap& map, const Viewport& viewport) : map(map), viewport(viewport) {}

    TileMap& map;
    Viewport viewport;
    PlatformKey key{map};

    // Other parts get a plain reference to the canvas, so this pointer must not be replaced while
    // they are in use.
    std::shared_ptr<MapCanvas> canvas = std::make_shared<MapCanvas>();
    std::shared_ptr<UserMessaging> errorMessage = std::make_shared<UserMessaging>();
    std::shared_ptr<CursorManager> cursor = std::make_shared<CursorManager>();

    LayerStack layers{map};
    UsageReport usage{map, layers};
    // The grid's constructor already reads the viewport's size and goes through the layers, so
    // both must be complete here.
    TileGrid grid{viewport, *canvas, layers, usage};
    ProjectionSlot projection{map, viewport, *canvas, grid};

    MapScroller scroller{map, grid, usage};
    MapDragger dragger{map, scroller, usage};
    MapSlider slider{map, scroller, usage};
    AnimatedZoom animatedZoom{map, *canvas, layers};
    MapZoomer zoomer{map, viewport, projection, animatedZoom};
    PinchZoom pinch{map, *canvas, dragger};
    MapInput input{map, *canvas, dragger, pinch};

    std::shared_ptr<PoiLayer> pois = std::make_shared<PoiLayer>(map);
    ShapeCollections collections{map};

    MapControls controls{map};
    MapLogos logos{map};
    MapPrinter printer{map};
};

} // namespace kestrin::maplib
