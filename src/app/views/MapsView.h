#pragma once

#include "app/navigation/View.h"

#include <array>

namespace kestrin {
class Stage;
}

namespace kestrin::app {

class IconButton;

/// Hosts the application's one map view above a toolbar.
class MapsView : public View {
public:
    explicit MapsView(KestrinMobileApp& app);

    /// The map view is as high as the application, so this much of its foot cannot be seen.
    static int hiddenMapHeight();

    void onViewActivate() override;
    void onViewDeactivate() override;

private:
    /// The distance of an icon from the right edge, at the density classes 160, 240 and 320.
    using Offsets = std::array<int, 3>;

    void buildToolbar();
    IconButton* addIcon(const QString& name, const QString& label, const QString& file, Offsets offsets,
                        std::function<void()> action);
    /// Also switches traffic off.
    void cleanMap();
    void onTrafficClick();
    void showTrafficState();

    Stage* _uic;
    QWidget* _toolbar;
    IconButton* _imgTraffic = nullptr;
    IconButton* _imgLoc = nullptr;
};

} // namespace kestrin::app
