#pragma once

#include "app/views/SettingsView.h"

namespace kestrin::app {

/// The settings of routes.
class ConfigureDirectionsView : public SettingsView {
public:
    explicit ConfigureDirectionsView(KestrinMobileApp& app);
};

} // namespace kestrin::app
