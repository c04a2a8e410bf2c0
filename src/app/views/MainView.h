#pragma once

#include "app/navigation/View.h"

namespace kestrin::app {

/// The main menu, the app's first screen.
class MainView : public View {
public:
    explicit MainView(KestrinMobileApp& app);

private:
    void addBanner();
    void addMenu(QVBoxLayout& column);
};

} // namespace kestrin::app
