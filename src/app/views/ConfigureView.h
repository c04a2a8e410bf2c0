#pragma once

#include "app/navigation/View.h"

namespace kestrin::app {

/// The menu of the settings screens.
class ConfigureView : public View {
public:
    explicit ConfigureView(KestrinMobileApp& app);
};

} // namespace kestrin::app
