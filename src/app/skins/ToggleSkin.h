#pragma once

#include "app/widgets/ToggleSwitch.h"

namespace kestrin::app {

/// The look of the unit switches, on which "on" means miles.
struct ToggleSkin : SwitchSkin {
    ToggleSkin() : SwitchSkin{.onText = "mi", .offText = "km", .offIsAChoice = true} {}
};

} // namespace kestrin::app
