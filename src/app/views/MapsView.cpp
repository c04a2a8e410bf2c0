/*
 * Hosts the app's shared map on a stage, with a toolbar of icons. Activation adds the map to the
 * stage and sees to GPS; deactivation hides the info window and turns traffic off. A tap on an
 * icon runs its action and then sets the traffic icon from the app's state, so no action has to do
 * that itself.
 */
#include "app/views/MapsView.h"

#include "app/KestrinMobileApp.h"
#include "app/skins/Assets.h"
#include "app/skins/Theme.h"
#include "app/widgets/Controls.h"
#include "app/widgets/IconButton.h"
#include "maplib/tilemap/InfoWindow.h"
#include "maplib/tilemap/TileMap.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Platform.h"

namespace kestrin::app {
namespace {

int toolbarHeight()
{
    return iconSize() + theme::dp(8);
}

// Picks one of an icon's three offsets: 160 gives 0, 240 gives 1 and 320 gives 2. Densities
// between round down, so 300 gives 1; they must lie from 160 to 399.
size_t densityIndex()
{
    return size_t(platform().density - 160) / 80;
}

} // namespace

MapsView::MapsView(KestrinMobileApp& app)
    : View(app, "Where is Kestrin Campus?"),
      _uic(addWidget<Stage>(contentLayout())),
      _toolbar(addWidget<QWidget>(contentLayout()))
{
    _uic->setObjectName("uic");
    buildToolbar();
}

// Shares toolbarHeight with buildToolbar, so a change of the bar's height carries over here.
int MapsView::hiddenMapHeight()
{
    return theme::titleBarHeight() + toolbarHeight();
}

void MapsView::buildToolbar()
{
    setRole(*_toolbar, "toolbar");
    _toolbar->setFixedHeight(toolbarHeight());
    // addIcon casts this layout to QGridLayout, so it has to be in place before the first icon.
    _toolbar->setLayout(new QGridLayout);
    _toolbar->layout()->setContentsMargins({});

    addIcon("imgBroom", "Clear the map", "broom.png", {5, 5, 5}, [this] { cleanMap(); });
    _imgTraffic =
        addIcon("imgTraffic", "Traffic", "stoplight_gray.png", {54, 85, 100}, [this] { onTrafficClick(); });
    addIcon("imgConfig", "Settings", "config.png", {110, 165, 205}, [this] { open(Screen::Configure); });
    addIcon("imgCar", "Directions", "car.png", {170, 255, 320}, [this] { open(Screen::Directions); });
    addIcon("imgSearch", "Search", "search.png", {225, 335, 425}, [this] { open(Screen::Search); });
    _imgLoc =
        addIcon("imgLoc", "My position", "location.png", {272, 410, 542}, [this] { app().addGpsPoi(); });
}

IconButton* MapsView::addIcon(const QString& name, const QString& label, const QString& file, Offsets offsets,
                              std::function<void()> action)
{
    // All icons share one cell, each in a row of its own that keeps its distance from the right edge.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, offsets.at(densityIndex()), 0);
    row->addStretch();
    static_cast<QGridLayout*>(_toolbar->layout())->addLayout(row, 0, 0);

    auto* icon = addWidget<IconButton>(*row, name, label, app().assetPath() + file, app().imgSize());
    onTap(*icon, [this, action = std::move(action)] {
        action();
        showTrafficState();
    });
    return icon;
}

void MapsView::onViewActivate()
{
    _uic->root().addChild(app().map());
    // GPS is set up before gpsIsSupported decides on the position icon, and only if it was not
    // tried before.
    if (!app().gpsTried()) {
        app().initGPS();
    }
    _imgLoc->setVisible(app().gpsIsSupported());
    app().setGpsLatLng();
}

void MapsView::onViewDeactivate()
{
    app().map()->infoWindow()->hide();
    app().disableTraffic();
}

void MapsView::cleanMap()
{
    app().removeShapesFromMap();
}

// Switches the state only; the icon follows when addIcon's tap handler calls showTrafficState.
void MapsView::onTrafficClick()
{
    if (app().trafficEnabled()) {
        app().disableTraffic();
    } else {
        app().enableTraffic();
    }
}

void MapsView::showTrafficState()
{
    _imgTraffic->setSource(app().assetPath() +
                           (app().trafficEnabled() ? "stoplight_green.png" : "stoplight_gray.png"));
}

} // namespace kestrin::app
