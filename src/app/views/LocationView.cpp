/*
 * Shows one search item as a heading, a description and a list of actions. The constructor makes
 * the list, then addEntries adds a row for each action that the item's data and the settings
 * allow. A tap runs the function stored under the row's index, which leads to the map or the
 * directions screen or opens a platform link.
 */
#include "app/views/LocationView.h"

#include "app/KestrinMobileApp.h"
#include "app/search/SearchShapes.h"
#include "app/skins/Assets.h"
#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"
#include "app/widgets/ItemList.h"
#include "maplib/mobility/TextUtil.h"
#include "runtime/platform/Platform.h"

namespace kestrin::app {
namespace {

constexpr int ACTION_ICON_SIDE = 32;

// An item that is not a search result shows its street, or "Position" without one, and its
// coordinates on a second line if it has them.
QString descriptionOf(const SearchItem& item)
{
    if (item.result()) {
        return item.addressText() + "\n" + item.distanceLine();
    }
    const QString heading = item.street().isEmpty() ? "Position" : item.street();
    return heading + (item.latLng() ? "\nLatLng: " + item.latLng()->toString() : "");
}

} // namespace

LocationView::LocationView(KestrinMobileApp& app, SearchItem item)
    : View(app, "Location Info"), _item(std::move(item))
{
    QVBoxLayout& column = addScrollingColumn(contentLayout());
    QVBoxLayout& card = addCard(column);
    addLabel(card, _item.name(), LabelLook::Heading, "lblResultName");
    addLabel(card, descriptionOf(_item), LabelLook::Body, "lblAddress");

    _list = addWidget<ItemList>(addListCard(column), "lstSamples", theme::dp(ACTION_ICON_SIDE),
                                [this](int index) { _actions.at(size_t(index))(); });
    _list->showAllRows();
    addEntries();
}

void LocationView::addEntries()
{
    if (_item.latLng()) {
        addActionButton("btnMap", "Map", "action_map.png", [this] { onShowOnMapClick(); });
        addEntry("View on Map", "map.png", [this] { onShowOnMapClick(); });
    }
    if (const QString here = _item.directionsText(); !here.isEmpty()) {
        addEntry("Directions To Here", "directions_to.png", [this, here] { getDirections("", here); });
        addEntry("Directions From Here", "directions_from.png", [this, here] { getDirections(here, ""); });
    }
    if (app().settings.searchLocationShowPhoneButton && !_item.phone().isEmpty()) {
        addEntry("Call " + maplib::TextUtil::formatPhone(_item.phone()), "phone.png",
                 [this] { platform().openLink(_item.phoneLink()); });
    }
    // Depends on the setting alone, unlike the call above, which also needs a number.
    if (app().settings.searchLocationShowEmailButton) {
        addEntry("Email Information", "email.png", [this] { platform().openLink(_item.emailLink()); });
    }
}

// Row and action are added together, since the tap handler finds an action by its row's index; a
// row without one would shift all later actions.
void LocationView::addEntry(const QString& label, const QString& icon, std::function<void()> action)
{
    _list->addRow({.text = label, .icon = loadAsset(app().assetPath() + icon, theme::dp(ACTION_ICON_SIDE))});
    _actions.push_back(std::move(action));
}

void LocationView::onShowOnMapClick()
{
    setBusy(true);
    showOnMap(app(), makeLocationPin(_item));
    push(factoryOf(Screen::Maps));
}

void LocationView::getDirections(const QString& from, const QString& to)
{
    // Stored before the push, since DirectionsView fills its fields from here on activation.
    // "Directions To Here" gives {"", here}, which leaves the origin empty for typing.
    app().directionsLocations = {from, to};
    push(factoryOf(Screen::Directions));
}

} // namespace kestrin::app
