/*
 * Shows a menu of settings screens driven by one constant table, which supplies both the rows and
 * the screen that a tapped row opens.
 */
#include "app/views/ConfigureView.h"

#include "app/KestrinMobileApp.h"
#include "app/skins/Assets.h"
#include "app/widgets/Controls.h"
#include "app/widgets/ItemList.h"

#include <array>

namespace kestrin::app {
namespace {

struct MenuItem {
    const char* name;
    const char* icon;
    Screen screen;
};

// Rows are added in this order and a tap looks its screen up by row index, so index 1 opens
// ConfigureDirections. Adding or moving an entry here is enough to change the menu.
constexpr std::array MENU_ITEMS{
    MenuItem{"Search Configuration", "search.png", Screen::ConfigureSearch},
    MenuItem{"Directions Configuration", "car.png", Screen::ConfigureDirections},
    MenuItem{"Map Configuration", "map.png", Screen::ConfigureMap},
    MenuItem{"About this Application", "about.png", Screen::About},
};

} // namespace

ConfigureView::ConfigureView(KestrinMobileApp& app) : View(app, "Configuration")
{
    addActionButton("btnMap", Screen::Maps);
    auto* list = addWidget<ItemList>(contentLayout(), "lstSamples", app.imgSize(),
                                     [this](int index) { open(MENU_ITEMS.at(size_t(index)).screen); });
    for (const MenuItem& item : MENU_ITEMS) {
        list->addRow({.text = item.name, .icon = loadAsset(app.assetPath() + item.icon)});
    }
}

} // namespace kestrin::app
