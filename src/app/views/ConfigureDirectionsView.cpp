/*
 * Lays out the directions settings in two cards, one for the route and one for its look on the
 * map. Most controls are tied straight to a field of the app's settings; the route type needs a
 * translation in between.
 */
#include "app/views/ConfigureDirectionsView.h"

#include "app/KestrinMobileApp.h"
#include "app/widgets/Controls.h"
#include "app/widgets/RadioGroup.h"
#include "maplib/services/directions/DirectionsConstants.h"

namespace kestrin::app {
namespace {

// The user's word for the service's pedestrian route.
constexpr const char* WALKING = "walking";
constexpr const char* PEDESTRIAN = maplib::DirectionsConstants::TYPE_PEDESTRIAN;

} // namespace

ConfigureDirectionsView::ConfigureDirectionsView(KestrinMobileApp& app)
    : SettingsView(app, "Directions Config")
{
    addActionButton("btnDirections", Screen::Directions);

    QVBoxLayout& route = addCard(column());
    RadioGroup* rdgType = addChoices(route, "Route type", "rdgType", {"fastest", "shortest", WALKING});
    QString& type = app.settings.directionsType;
    // The settings hold the service's word and the buttons the user's, so each function translates
    // one way; "fastest" and "shortest" pass unchanged. The captured reference leads to the app's
    // settings and not to a local, so it stays valid after the constructor.
    bind([rdgType, &type] { rdgType->setSelectedValue(type == PEDESTRIAN ? WALKING : type); },
         [rdgType, &type] { type = rdgType->selectedValue().replace(WALKING, PEDESTRIAN); });
    addChoices(route, "Language", "rdgLanguage", {"English", "Spanish", "German"},
               app.settings.directionsLanguage);
    addUnitSwitch(route);

    QVBoxLayout& look = addCard(column());
    addChoices(look, "Route color", "rdgColor", {"blue", "red", "yellow"},
               app.settings.directionsRibbonColor);
    addChoices(look, "Stop labels", "rdgText", {"letters", "numbers", "none"},
               app.settings.directionsPoiText);
}

} // namespace kestrin::app
