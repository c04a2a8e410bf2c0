#pragma once

#include "maplib/services/directions/DirectionsConstants.h"
#include "maplib/services/directions/RibbonProperties.h"
#include "runtime/Trackable.h"

#include <QString>

#include <memory>
#include <vector>

namespace kestrin::maplib {

class ImageMapIcon;
class Poi;
class TileMap;

/// Where and how a client's route is shown. The client shares this record with its route display, the
/// display's lines and its drag handler, so that none of them needs the client itself.
struct RouteSettings {
    WeakRef<TileMap> map;
    RibbonProperties ribbonProperties;
    bool ribbonScaling = true;
    bool ribbonIsDraggable = false;
    bool ribbonStopsVisible = true;
    QString stopTextType = DirectionsConstants::STOP_TEXT_LETTERS;
    std::shared_ptr<ImageMapIcon> viaIcon;
    /// The POIs that were given as stops. They lend their icons and texts to the stops that are drawn.
    std::vector<std::shared_ptr<Poi>> routePois;

    /// While scaling is on, gives the line style the width that suits the map's zoom level.
    void scaleWidthToZoom();
};

} // namespace kestrin::maplib
