/*
 * Turns a screen's enum value into the factory that builds its view, so that callers need to
 * include neither the view classes nor their headers. The table holds function pointers and no
 * views, so looking up a screen builds nothing.
 */
#include "app/views/Screens.h"

#include "app/views/AboutView.h"
#include "app/views/ConfigureDirectionsView.h"
#include "app/views/ConfigureMapView.h"
#include "app/views/ConfigureSearchView.h"
#include "app/views/ConfigureView.h"
#include "app/views/ContactsView.h"
#include "app/views/DirectionsView.h"
#include "app/views/DressCodeView.h"
#include "app/views/MainView.h"
#include "app/views/MapsView.h"
#include "app/views/MyCalendarView.h"
#include "app/views/SearchView.h"
#include "app/views/SongView.h"

#include <map>

namespace kestrin::app {
namespace {

// Each instantiation is a plain function of the same signature, which is what lets views of
// different classes share one table. The view must have a constructor that takes just the app.
template <class Built>
std::unique_ptr<View> build(KestrinMobileApp& app)
{
    return std::make_unique<Built>(app);
}

} // namespace

ViewFactory factoryOf(Screen screen)
{
    // Built on the first call and then kept for the life of the program.
    static const std::map<Screen, ViewFactory> factories{
        {Screen::Main, build<MainView>},
        {Screen::Maps, build<MapsView>},
        {Screen::Calendar, build<MyCalendarView>},
        {Screen::DressCode, build<DressCodeView>},
        {Screen::Song, build<SongView>},
        {Screen::Contacts, build<ContactsView>},
        {Screen::About, build<AboutView>},
        {Screen::Search, build<SearchView>},
        {Screen::Directions, build<DirectionsView>},
        {Screen::Configure, build<ConfigureView>},
        {Screen::ConfigureSearch, build<ConfigureSearchView>},
        {Screen::ConfigureDirections, build<ConfigureDirectionsView>},
        {Screen::ConfigureMap, build<ConfigureMapView>},
    };
    // Throws `std::out_of_range` for a screen that has no row, so a new enum value needs its row
    // here.
    return factories.at(screen);
}

} // namespace kestrin::app
