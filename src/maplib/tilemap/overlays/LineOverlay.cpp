/*
 * Keeps the geodesic flag itself, so that a line drawing made later starts with it, and hands
 * changes to the first drawing if that is a line.
 */
#include "maplib/tilemap/overlays/LineOverlay.h"

#include "maplib/tilemap/draw/MapDrawLine.h"

namespace kestrin::maplib {

LineOverlay::LineOverlay(const LineOverlay* copyFrom, bool geodesic) : ShapeOverlay(copyFrom)
{
    setGeodesic(geodesic);
}

void LineOverlay::setGeodesic(bool geodesic)
{
    _geodesic = geodesic;
    if (auto* line = firstDrawingAs<MapDrawLine>()) {
        // The parent is set first, since the line redraws through it.
        line->parentShapeOverlay = this;
        line->setGeodesic(geodesic);
    }
}

std::shared_ptr<MapDraw> LineOverlay::createDefaultDrawing()
{
    auto line = std::make_shared<MapDrawLine>(nullptr, _geodesic);
    line->parentShapeOverlay = this;
    return line;
}

} // namespace kestrin::maplib
