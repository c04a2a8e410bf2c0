#pragma once

#include "app/navigation/View.h"

namespace kestrin::app {

struct Maneuver;

/// One maneuver: its narrative, its distance and time, and the service's map picture of it.
class DirectionsManeuverView : public View {
public:
    DirectionsManeuverView(KestrinMobileApp& app, const Maneuver& maneuver);
};

} // namespace kestrin::app
