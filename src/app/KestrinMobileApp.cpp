/*
 * Sets up the application's window and manages what its screens share: the map, the traffic layer,
 * the zoom control, the position pin and the busy indicator. The constructor configures the
 * library, makes the map, and only then pushes the first screen, which may ask for that map. The
 * traffic layer, zoom control and indicator are made on demand, and a null pointer means that
 * there is none. Screens reach them through the methods here, which keep pointer and map in step.
 */
#include "app/KestrinMobileApp.h"

#include "app/Presentation.h"
#include "app/navigation/View.h"
#include "app/skins/Assets.h"
#include "app/skins/Theme.h"
#include "app/views/MapsView.h"
#include "app/widgets/BusyIndicator.h"
#include "app/widgets/Splash.h"
#include "maplib/Config.h"
#include "maplib/Deployment.h"
#include "maplib/services/traffic/Traffic.h"
#include "maplib/tilemap/LogoType.h"
#include "maplib/tilemap/ShapeCollection.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/controls/SMZoomControl.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Log.h"
#include "runtime/net/HttpTransport.h"
#include "runtime/platform/Platform.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStackedLayout>

namespace kestrin::app {
namespace {

using namespace maplib;
using theme::dp;

constexpr double SPLASH_TIME = 2500;
constexpr int POSITION_ZOOM = 14;

} // namespace

KestrinMobileApp::KestrinMobileApp(const Deployment& deployment)
    : _key(deployment.key), _navigator(std::make_unique<ViewNavigator>(*this))
{
    // The configuration and the deadline come before the map, so that whatever it requests already
    // follows them.
    Config::reset(deployment);
    platform().http->setDeadline(deployment.requestDeadline);

    setWindowTitle("Kestrin Mobile");
    setWindowIcon(QPixmap::fromImage(loadAsset(assetPath() + "emblem.png")));
    setPalette(QPalette(QColor(theme::CARD), QColor(theme::BACKGROUND)));
    setStyleSheet(theme::styleSheet());
    setMinimumSize(dp(320), dp(280));
    resize(QSize(dp(340), dp(640)).boundedTo(screen()->availableSize()));

    auto* layers = new QStackedLayout(this);
    // All layers stay visible at once, which lets the splash lie over the navigator.
    layers->setStackingMode(QStackedLayout::StackAll);
    // Without this the layout would impose its children's minimum size on the window.
    layers->setSizeConstraint(QLayout::SetNoConstraint);
    layers->addWidget(_navigator.get());

    makeMap();
    _navigator->pushView(factoryOf(Screen::Main));
    showSplash();
}

// Defined here because the header only declares BusyIndicator, and its unique_ptr needs the whole
// type to delete it.
KestrinMobileApp::~KestrinMobileApp() = default;

int KestrinMobileApp::imgSize() const
{
    return iconSize();
}

QString KestrinMobileApp::assetPath() const
{
    return iconFolder();
}

void KestrinMobileApp::showSplash()
{
    auto* splash = new Splash(this);
    layout()->addWidget(splash);
    splash->raise();
    callLater(this, SPLASH_TIME, [splash] {
        // Hiding takes effect at once, while the deletion waits for the event loop.
        splash->hide();
        splash->deleteLater();
    });
}

void KestrinMobileApp::resizeEvent(QResizeEvent*)
{
    // The constructor resizes the window before the map exists, but Qt holds back a hidden
    // widget's resize event until it is shown.
    runGuarded([this] { _map->setSize(Size{width(), height()}); });
}

void KestrinMobileApp::keyPressEvent(QKeyEvent* event)
{
    View* active = _navigator->activeView();
    if (active && (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape)) {
        runGuarded([active] { active->goBack(); });
    } else {
        QWidget::keyPressEvent(event);
    }
}

void KestrinMobileApp::toggleBusyIndicator(bool show, View& screen)
{
    if (show) {
        if (!_busyIndicator) {
            _busyIndicator = std::make_unique<BusyIndicator>();
        }
        _busyIndicator->showIn(&screen.content());
    } else if (_busyIndicator && screen.isAncestorOf(_busyIndicator.get())) {
        _busyIndicator.reset();
    }
}

void KestrinMobileApp::detachBusyIndicator(const View& screen)
{
    if (_busyIndicator && screen.isAncestorOf(_busyIndicator.get())) {
        // Qt deletes a widget's children with it, so the indicator has to leave the screen first;
        // otherwise it would be deleted twice.
        _busyIndicator->showIn(nullptr);
    }
}

void KestrinMobileApp::makeMap()
{
    // This runs once, from the constructor, so the start values are the defaults in Settings: zoom
    // 3 and type "map".
    _map = std::make_shared<TileMap>(_key, settings.mapStartZoomLevel, LatLng(38.134557, -98.4375),
                                     settings.mapStartType);
    _map->setSize(Size{width(), height()});
    _map->setMapFriction(settings.mapFriction);
    _map->setName("myMap");
    // The margin covers the part of the map that the view hides, plus 8 dp, so that fitted shapes
    // stay in sight.
    _map->setBestFitMargin(MapsView::hiddenMapHeight() + dp(8));
    _map->addEventListener(TileMapEvent::INFOWINDOW_OPEN, this, [this] { setZoomControlVisible(false); });
    _map->addEventListener(TileMapEvent::INFOWINDOW_CLOSE, this, [this] { setZoomControlVisible(true); });
    if (settings.mapUseZoomControl) {
        addZoomControl();
    }
    _map->setLogoPlacement(LogoType::LOGO_ZV_LOGO, MapCornerPlacement(MapCorner::TOP_RIGHT, Size{-5, 5}));
}

void KestrinMobileApp::addZoomControl()
{
    if (!_zoomControl) {
        _zoomControl = std::make_shared<SMZoomControl>(platform().density < 240 ? 40 : 64);
        _map->addControl(_zoomControl, MapCornerPlacement(MapCorner::TOP_LEFT, Size{6, 5}));
    }
}

void KestrinMobileApp::removeZoomControl()
{
    if (_zoomControl) {
        // The member is cleared before the removal, and a later addZoomControl makes a new
        // control.
        _map->removeControl(std::exchange(_zoomControl, nullptr));
    }
}

void KestrinMobileApp::setZoomControlVisible(bool visible)
{
    if (settings.mapUseZoomControl && _zoomControl) {
        _zoomControl->setVisible(visible);
    }
}

void KestrinMobileApp::enableTraffic()
{
    // The calls below need the layer. An existing one is reused.
    addTraffic();
    _traffic->addFlow();
    _traffic->addMarkets();
    _traffic->addIncidents();
}

void KestrinMobileApp::addTraffic()
{
    if (!_traffic) {
        _traffic = std::make_shared<Traffic>(*_map);
    }
}

void KestrinMobileApp::disableTraffic()
{
    // trafficEnabled() is already false while the parts are being removed. Without a layer nothing
    // happens.
    if (const auto traffic = std::exchange(_traffic, nullptr)) {
        traffic->removeFlow();
        traffic->removeMarkets();
        traffic->removeIncidents();
    }
}

void KestrinMobileApp::addGpsPoi()
{
    if (!gpsLatLng()) {
        return;
    }
    _gpsPoi = std::make_shared<Poi>(*gpsLatLng());
    widenPinForDensity(*_gpsPoi);
    _gpsPoi->setInfoWindowTitleText("Current Location");
    _gpsPoi->setInfoContent("LatLng: " + gpsLatLng()->toString());
    // The map must be cleared before the pin is added, or the pin would go with the rest.
    removeShapesFromMap();
    _map->addShape(_gpsPoi);
    _map->bestFit(false, 2, POSITION_ZOOM);
}

void KestrinMobileApp::removeShapesFromMap()
{
    for (const char* name : {"routeRibbon", "searchShapeCollection"}) {
        // Either collection may be absent, for instance when no route has been shown.
        if (const auto collection = _map->getShapeCollection(name)) {
            collection->removeAll();
            _map->removeShapeCollection(collection);
        }
    }
    disableTraffic();
    // The pin leaves the map here, but gpsPoi() still returns it.
    _map->removeShapes();
}

} // namespace kestrin::app
