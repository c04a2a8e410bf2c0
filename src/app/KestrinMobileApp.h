#pragma once

#include "app/PositionFix.h"
#include "app/Settings.h"
#include "app/navigation/ViewNavigator.h"
#include "maplib/LatLng.h"
#include "runtime/Trackable.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace kestrin::maplib {
struct Deployment;
class Poi;
class SMZoomControl;
class TileMap;
class Traffic;
} // namespace kestrin::maplib

namespace kestrin::app {

class BusyIndicator;

/// The application and its window. It owns everything that outlives a screen, and apart from push data it is
/// the only channel between screens. It needs a `PlatformScope` around its whole life.
class KestrinMobileApp : public QWidget, public Trackable {
public:
    explicit KestrinMobileApp(const maplib::Deployment& deployment);
    ~KestrinMobileApp() override;

    Settings settings;
    /// What the search and directions screens were last given; empty until then.
    QString searchTerm;
    QString searchLocation;
    std::vector<std::variant<QString, maplib::LatLng>> directionsLocations;

    const QString& key() const { return _key; }
    int imgSize() const;
    QString assetPath() const;
    ViewNavigator& navigator() { return *_navigator; }

    /// Showing moves the one indicator to the screen. Hiding it from a screen that lacks it changes nothing.
    void toggleBusyIndicator(bool show, View& screen);
    /// Takes the indicator off a screen that is being destroyed, and keeps it for the next one.
    void detachBusyIndicator(const View& screen);
    /// Null while there is none.
    BusyIndicator* biBusyIndicator() const { return _busyIndicator.get(); }

    /// The one map view. It has the size of the whole application.
    const std::shared_ptr<maplib::TileMap>& map() const { return _map; }
    /// Takes the route, the search, the traffic and the position pin off the map.
    void removeShapesFromMap();
    void addZoomControl();
    void removeZoomControl();

    bool trafficEnabled() const { return _traffic != nullptr; }
    /// Makes the traffic layer and shows its flow, markets and incidents.
    void enableTraffic();
    /// Hides them and drops the layer, so that the next showing asks for all of them again.
    void disableTraffic();

    /// Looks for the position sensor.
    void initGPS() { _gps.lookForSensor(); }
    bool gpsTried() const { return _gps.hasLookedForSensor(); }
    bool gpsIsSupported() const { return _gps.hasSensor(); }
    /// Asks for the next accurate fix. Until that comes, `gpsLatLng` stays the previous one, or none.
    void setGpsLatLng() { _gps.requestUpdate(); }
    const std::optional<maplib::LatLng>& gpsLatLng() const { return _gps.position(); }
    /// Marks the fix on a cleared map; without a fix it changes nothing.
    void addGpsPoi();
    const std::shared_ptr<maplib::Poi>& gpsPoi() const { return _gpsPoi; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeMap();
    /// Makes the traffic layer unless there is one.
    void addTraffic();
    void setZoomControlVisible(bool visible);
    void showSplash();

    QString _key;
    PositionFix _gps;
    std::shared_ptr<maplib::TileMap> _map;
    std::shared_ptr<maplib::SMZoomControl> _zoomControl;
    std::shared_ptr<maplib::Traffic> _traffic;
    std::shared_ptr<maplib::Poi> _gpsPoi;
    std::unique_ptr<BusyIndicator> _busyIndicator;
    /// Last, so that the screens end before anything that they use.
    std::unique_ptr<ViewNavigator> _navigator;
};

} // namespace kestrin::app
