#pragma once

#include "app/views/SettingsView.h"

namespace kestrin::app {

/// The settings of the place search.
class ConfigureSearchView : public SettingsView {
public:
    explicit ConfigureSearchView(KestrinMobileApp& app);

private:
    void addNumberField(QVBoxLayout& card, const QString& label, const QString& name, int& setting);
};

} // namespace kestrin::app
