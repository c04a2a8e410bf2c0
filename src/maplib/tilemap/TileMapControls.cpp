// What lies on top of the map view: controls, logos and the cursor, and the printing that leaves them out.

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/controls/LogoControl.h"
#include "maplib/tilemap/view/TileMapParts.h"

namespace kestrin::maplib {

// An empty `placement` is passed on as it is, so where such a control ends up is decided by the
// controls part, not here.
void TileMap::addControl(const std::shared_ptr<Control>& control,
                         const std::optional<MapCornerPlacement>& placement)
{
    _parts->controls.add(control, placement);
}

void TileMap::addDefaultControlSet(const DefaultControlSet& set)
{
    _parts->controls.addDefaultSet(set);
}

void TileMap::removeControl(const std::shared_ptr<Control>& control)
{
    _parts->controls.remove(control);
}

void TileMap::removeAllControls()
{
    _parts->controls.removeAll();
}

// Hands out a reference, not a copy. Copy the vector before a loop that adds or removes controls,
// since those calls may change the list being walked.
const std::vector<std::shared_ptr<Control>>& TileMap::getControls() const
{
    return _parts->controls.list();
}

void TileMap::refreshLayout()
{
    _parts->controls.refreshLayout();
}

void TileMap::setLogoPosition(LogoControl* logo)
{
    // A null logo is ignored. Otherwise the logo places itself, with this map as its argument.
    if (logo) {
        logo->placeIn(*this);
    }
}

void TileMap::setLogoPlacement(int slot, const MapCornerPlacement& placement)
{
    _parts->logos.setLogoPlacement(slot, placement);
}

std::optional<MapCornerPlacement> TileMap::getLogoPlacement(int slot) const
{
    return _parts->logos.getLogoPlacement(slot);
}

bool TileMap::showScales() const
{
    return _parts->logos.showScales();
}

void TileMap::setShowScales(bool show)
{
    _parts->logos.setShowScales(show);
}

void TileMap::updateScaleControl()
{
    _parts->logos.updateScaleControl();
}

// Const applies to the map, not to what its parts point to, so even const callers get a manager
// they can change. The cursor part must exist before the first call, as the pointer is
// dereferenced unchecked.
CursorManager& TileMap::cursorManager() const
{
    return *_parts->cursor;
}

void TileMap::resetCursor()
{
    cursorManager().showMapCursor();
}

void TileMap::defaultCursor()
{
    cursorManager().setCursor(CursorManager::CURSOR_DEFAULT);
}

void TileMap::setShowMobileCursor(bool show)
{
    // The flag is stored first, so code that runs during `setVisible()` already reads the new
    // value.
    _showMobileCursor = show;
    cursorManager().setVisible(show);
}

bool TileMap::showPrintMapContextMenu() const
{
    return _parts->printer.offersMenuItem();
}

void TileMap::setShowPrintMapContextMenu(bool show)
{
    _parts->printer.setOffersMenuItem(show);
}

void TileMap::removePrintMapContextMenuItem()
{
    _parts->printer.removeMenuItem();
}

void TileMap::printMap()
{
    _parts->printer.print();
}

QImage TileMap::getPrintableBitmap(int width, int height, bool keepProportions)
{
    return _parts->printer.picture({width, height}, keepProportions);
}

} // namespace kestrin::maplib
