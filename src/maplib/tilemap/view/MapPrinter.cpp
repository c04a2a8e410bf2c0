/*
 * Captures a map view as an image, prints it, and keeps a print item in a context menu. The menu
 * item runs print(), which asks picture() for the view at its own size and hands the image to the
 * platform. addMenuItem() and removeMenuItem() are a pair: the first puts an item owned by the map
 * into a menu, the second finds it again by that owner.
 */
#include "maplib/tilemap/view/MapPrinter.h"

#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/controls/Control.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/platform/Platform.h"

#include <algorithm>

namespace kestrin::maplib {

namespace {

const QString MENU_CAPTION = "Print Map";

/// The wanted width, and the height that keeps the view's proportions, unless that height is too great:
/// then the wanted height and the width that goes with it. Whole pixels, cut.
QSize proportionalSize(QSize view, QSize wanted)
{
    // The products are taken in 64 bits so that large sides don't overflow. For a view of 800 by
    // 600, a wanted 400 by 400 gives 400 by 300, while 400 by 200 makes the height 300 too great
    // and gives 266 by 200. No side of the view may be zero; picture() checks that first.
    const qint64 height = qint64(wanted.width()) * view.height() / view.width();
    if (height > wanted.height()) {
        return {int(qint64(wanted.height()) * view.width() / view.height()), wanted.height()};
    }
    return {wanted.width(), int(height)};
}

} // namespace

bool MapPrinter::offersMenuItem() const
{
    return _offersMenuItem && !_map.isMobile() && !_map.isOverviewMap();
}

void MapPrinter::setOffersMenuItem(bool offers)
{
    _offersMenuItem = offers;
    // Asks for the combined answer, not the flag, so a mobile or overview map drops its item
    // whatever is passed.
    if (!offersMenuItem()) {
        removeMenuItem();
    }
}

void MapPrinter::addMenuItem()
{
    if (!offersMenuItem()) {
        return;
    }
    auto menu = nearestContextMenu(_map.parent());
    if (!menu) {
        menu = std::make_shared<ContextMenu>();
    }
    menu->builtInPrint = false;
    menu->customItems.push_back({MENU_CAPTION, &_map, [this] { print(); }});
    _map.setContextMenu(menu);
}

void MapPrinter::removeMenuItem()
{
    const auto menu = _map.contextMenu();
    if (!menu) {
        return;
    }
    menu->builtInPrint = true;
    // Another map may have an item of the same caption in the same menu.
    std::erase_if(menu->customItems, [this](const ContextMenu::Item& item) { return item.owner == &_map; });
    _map.setContextMenu(nullptr);
}

void MapPrinter::print()
{
    platform().print(picture({_map.size().width, _map.size().height}, true));
}

QImage MapPrinter::picture(QSize size, bool keepProportions) const
{
    const QSize view(_map.size().width, _map.size().height);
    if (view.isEmpty() || size.isEmpty()) {
        return {};
    }

    std::vector<std::shared_ptr<Control>> hidden;
    // Takes only controls that are visible now, so that the loop after the capture doesn't show
    // one that was hidden before.
    std::ranges::copy_if(_map.getControls(), std::back_inserter(hidden),
                         [](const auto& control) { return !control->isPrintable() && control->isVisible(); });
    for (const auto& control : hidden) {
        control->setVisible(false);
    }
    const QImage snapshot = capture(_map, QRect({}, view), Qt::white);
    for (const auto& control : hidden) {
        control->setVisible(true);
    }

    QImage scaled = snapshot.scaled(keepProportions ? proportionalSize(view, size) : size,
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    return scaled;
}

} // namespace kestrin::maplib
