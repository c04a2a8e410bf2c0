/*
 * Paints the rectangle that `cornerRect()` gives as a polygon of its four corners, and still
 * counts as drawn when there is none.
 */
#include "maplib/tilemap/draw/MapDrawRectangle.h"

namespace kestrin::maplib {

std::shared_ptr<MapDraw> MapDrawRectangle::clone() const
{
    return std::make_shared<MapDrawRectangle>(this);
}

bool MapDrawRectangle::draw()
{
    if (!MapDraw::draw()) {
        return false;
    }
    if (const auto rect = cornerRect()) {
        paintPolygon(QList{rect->topLeft(), rect->bottomLeft(), rect->bottomRight(), rect->topRight()});
    }
    return true;
}

} // namespace kestrin::maplib
