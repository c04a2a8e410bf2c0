#pragma once

#include "app/views/SettingsView.h"

namespace kestrin::app {

/// The settings of the map. The friction and the broom act at once.
class ConfigureMapView : public SettingsView {
public:
    explicit ConfigureMapView(KestrinMobileApp& app);

    void onViewDeactivate() override;

private:
    void addMapTypes(QVBoxLayout& card);
    void addFrictionSlider(QVBoxLayout& card);
};

} // namespace kestrin::app
