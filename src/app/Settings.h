#pragma once

#include "maplib/DistanceUnits.h"

#include <QString>

namespace kestrin::app {

/// The user's settings with their defaults. They live in memory only, and nothing validates them.
struct Settings {
    int mapStartZoomLevel = 3;
    QString mapStartType = "map";
    double mapFriction = 1.31;
    bool mapUseZoomControl = true;
    bool mapUseTrafficControl = true;

    /// The hosted table of places that a search filters.
    QString searchDataBase = "ZVA.HSTDB";
    int searchMaxMatches = 10;
    /// In `distanceUnit`.
    int searchRadius = 3;
    double searchOverlayAlpha = 0.2;
    /// "blue", "red" or "yellow".
    QString searchOverlayColor = "yellow";
    bool searchShowOrigin = false;
    bool searchShowOverlay = true;
    bool searchLocationShowPhoneButton = true;
    bool searchLocationShowEmailButton = true;

    /// "fastest", "shortest" or "pedestrian".
    QString directionsType = "fastest";
    /// "English", "Spanish" or "German".
    QString directionsLanguage = "English";
    /// "blue", "red" or "yellow".
    QString directionsRibbonColor = "blue";
    /// The labels of a route's stops: "letters", "numbers" or "none".
    QString directionsPoiText = "letters";

    maplib::DistanceUnits distanceUnit = maplib::DistanceUnits::MILES;
};

} // namespace kestrin::app
