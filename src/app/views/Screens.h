#pragma once

#include "app/navigation/ViewNavigator.h"

namespace kestrin::app {

/// The screens that open without push data. Each has a row in the table of Screens.cpp, so that screens lead
/// to each other without knowing each other's classes. One with data is opened by `View::push` instead.
enum class Screen {
    Main,
    Maps,
    Calendar,
    DressCode,
    Song,
    Contacts,
    About,
    Search,
    Directions,
    Configure,
    ConfigureSearch,
    ConfigureDirections,
    ConfigureMap,
};

ViewFactory factoryOf(Screen screen);

} // namespace kestrin::app
