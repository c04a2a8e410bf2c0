/*
 * Holds the anchor of a window and works out from it on which side a pointer box lies and where
 * its origin goes. The anchor is in the POI layer's coordinates, so the drag offset is added
 * wherever the view's edges or a geographic position matter. The opener and the content are held
 * weakly; the child list is what keeps the content alive.
 */
#include "maplib/tilemap/MapWindow.h"

#include "maplib/tilemap/PointerBoxStyle.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/Poi.h"
#include "maplib/util/CommonUtil.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace kestrin::maplib {

MapWindow::MapWindow(TileMap& map) : _map(&map)
{
    setCacheAsBitmap(true);
}

void MapWindow::setMap(TileMap* map)
{
    _map = map;
}

void MapWindow::setWindowText(TextField& field, const QString& html, const TextFormat& plainFormat)
{
    // Set before the text, which the default underlies, and before any measuring.
    field.replaceDefaultTextFormat(CommonUtil::hasHtmlText(html) ? TextFormat() : plainFormat);
    field.setHtmlText(html);
}

std::optional<LatLng> MapWindow::latLng() const
{
    if (!_point || !_map) {
        return std::nullopt;
    }
    return _map->pixToLL(*_point + _map->dragOffset());
}

void MapWindow::aimAt(std::optional<QPointF> point, std::optional<QPointF> offset, double iconHeight)
{
    if (point) {
        _point = point;
    }
    // Unlike the point, a missing offset does not keep the former one but becomes zero.
    _offset = offset.value_or(QPointF());
    _iconHeight = iconHeight;
}

void MapWindow::setOpener(Poi* opener)
{
    _opener = opener;
}

std::shared_ptr<Poi> MapWindow::takeOpener()
{
    // The strong reference lets the caller go on using the POI after the window has forgotten it.
    return std::exchange(_opener, nullptr).lock();
}

int MapWindow::orientationOf(const PointerBoxStyle& style, QSizeF box) const
{
    if (!_map) {
        return NO_ORIENTATION;
    }
    const QPointF inView = anchor() + _map->dragOffset();
    const double left = inView.x() - (style.triangleXOffset() + style.triangleWidth() / 2);
    const bool passesRightEdge = left + box.width() > _map->width();
    // The box goes above the anchor unless it would pass the top edge: at y 45, a pointer of 12
    // and a box of 40 reach -7, so it hangs below.
    if (inView.y() - style.triangleHeight() - box.height() < 0) {
        return passesRightEdge ? ORIENTATION_BOTTOM_LEFT : ORIENTATION_BOTTOM_RIGHT;
    }
    return passesRightEdge ? ORIENTATION_TOP_LEFT : ORIENTATION_TOP_RIGHT;
}

QPointF MapWindow::positionOf(const PointerBoxStyle& style, double boxHeight) const
{
    // Puts the pointer's tip on the anchor. Border 1, triangle offset 20 and width 10 give -27.
    // With a pointer 12 high, a box of 40 goes up by 52; below an icon of 30 it goes down by 42.
    const double dx =
        -std::floor(2 * style.borderSize() + style.triangleXOffset() + style.triangleWidth() / 2);
    const double dy = hangsBelow() ? std::floor(_iconHeight + style.triangleHeight())
                                   : -std::floor(boxHeight + style.triangleHeight());
    return anchor() + QPointF(dx, dy);
}

bool MapWindow::hangsBelow() const
{
    // Asks the virtual `orientation`, so a window that keeps the base's answer counts as lying
    // above.
    const int side = orientation();
    return side == ORIENTATION_BOTTOM_LEFT || side == ORIENTATION_BOTTOM_RIGHT;
}

DisplayObject* MapWindow::displayContent() const
{
    // Adding the object to another container changes its parent, which is how a loss of the
    // content shows.
    return _displayContent && _displayContent->parent() == this ? _displayContent.get() : nullptr;
}

void MapWindow::setDisplayContent(std::shared_ptr<DisplayObject> content)
{
    // Content that has moved to another window is not found here and so stays where it is. Setting
    // the same object again removes it and adds it back on top.
    if (const DisplayObject* former = displayContent()) {
        removeChild(*former);
    }
    _displayContent = content;
    if (content) {
        addChild(std::move(content));
    }
}

} // namespace kestrin::maplib
