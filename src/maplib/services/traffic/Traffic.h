#pragma once

#include "maplib/Config.h"
#include "maplib/services/traffic/RenewalLatch.h"
#include "maplib/services/traffic/TrafficEvent.h"
#include "maplib/services/traffic/TrafficPoiConfig.h"
#include "runtime/events/EventDispatcher.h"

#include <QDateTime>

namespace kestrin::maplib {

class ImageOverlay;
class ShapeCollection;
class TileMap;
class TrafficService;
class TrafficServiceEvent;

/// The traffic layer of a map: the flow picture, the markets and the incidents, each in a collection with
/// its own zoom window. Flow and incidents are renewed as the map moves. It dispatches `TrafficEvent`s and
/// `TrafficPoiEvent`s and passes on its client's events. To be dropped by one of its own listeners, it must
/// be owned by a `std::shared_ptr`.
class Traffic : public EventDispatcher {
public:
    explicit Traffic(TileMap& map);
    /// A layer without a map, which shows nothing and cannot ask for incidents.
    explicit Traffic(const QString& key);
    ~Traffic() override;

    // Adding a display that is on renews it.

    void addFlow();
    void removeFlow();
    /// Only the first call asks the service; later ones show the same markets again.
    void addMarkets();
    void removeMarkets();
    void addIncidents();
    void removeIncidents();
    /// Renews the flow and the incidents, as far as they are on.
    void refresh();

    bool isAvailable() const { return true; }
    /// When markets or incidents were last added, for example "3:07pm Local".
    QString getLastUpdateTime() const;

    /// Writing the key does not change the one that requests carry.
    const QString& key() const { return _key; }
    void setKey(const QString& key) { _key = key; }
    double flowOpacity() const { return _flowOpacity; }
    void setFlowOpacity(double opacity);
    /// The types of incident that are shown. Setting it renews them.
    const std::vector<int>& incidentTypeFilter() const { return _incidentTypeFilter; }
    void setIncidentTypeFilter(std::vector<int> types);

    // The zoom windows of the collections made from now on

    int minMarketZoomLevel() const { return _marketZooms.min; }
    int maxMarketZoomLevel() const { return _marketZooms.max; }
    int minIncidentZoomLevel() const { return _incidentZooms.min; }
    int maxIncidentZoomLevel() const { return _incidentZooms.max; }
    void setMinMarketZoomLevel(int zoom) { _marketZooms.min = zoom; }
    void setMaxMarketZoomLevel(int zoom) { _marketZooms.max = zoom; }
    void setMinIncidentZoomLevel(int zoom) { _incidentZooms.min = zoom; }
    void setMaxIncidentZoomLevel(int zoom) { _incidentZooms.max = zoom; }

    // The look of the POIs made from now on

    const std::vector<QRgb>& severityColors() const { return _poiConfig.severityColors; }
    const std::vector<QString>& severityText() const { return _poiConfig.severityText; }
    const TrafficPoiConfig::Icons& incidentIcons() const { return _poiConfig.incidentIcons; }
    const TrafficPoiConfig::Icons& constructionIcons() const { return _poiConfig.constructionIcons; }
    const std::shared_ptr<ImageMapIcon>& marketIcon() const { return _poiConfig.marketIcon; }
    int maxInfoWindowWidth() const;
    void setSeverityColors(std::vector<QRgb> colors) { _poiConfig.severityColors = std::move(colors); }
    void setSeverityText(std::vector<QString> texts) { _poiConfig.severityText = std::move(texts); }
    void setIncidentIcons(TrafficPoiConfig::Icons icons) { _poiConfig.incidentIcons = std::move(icons); }
    void setConstructionIcons(TrafficPoiConfig::Icons icons)
    {
        _poiConfig.constructionIcons = std::move(icons);
    }
    void setMarketIcon(std::shared_ptr<ImageMapIcon> icon) { _poiConfig.marketIcon = std::move(icon); }
    void setMaxInfoWindowWidth(int width) { _poiConfig.maxInfoWindowWidth = width; }

private:
    struct ZoomWindow {
        int min;
        int max;
    };

    Traffic(TileMap* map, const QString& key);

    static std::shared_ptr<ShapeCollection> makeCollection(const QString& name, ZoomWindow zooms);
    static std::shared_ptr<ShapeCollection> makePoiCollection(const QString& name, ZoomWindow zooms);

    void onIncidents(TrafficServiceEvent& event);
    void onMarkets(TrafficServiceEvent& event);
    void onFailure(TrafficServiceEvent& event);
    void onRebuildLayers();
    void onScroll();

    void attach(std::shared_ptr<ShapeCollection> collection);
    void takeOff(const std::shared_ptr<ShapeCollection>& collection);
    void tell(TrafficEvent::Type type) { dispatchEvent(TrafficEvent(this, type)); }

    WeakRef<TileMap> _map;
    QString _key;
    std::unique_ptr<TrafficService> _service;
    TrafficPoiConfig _poiConfig;
    QDateTime _lastUpdateTime;
    RenewalLatch _horizontalLatch;
    RenewalLatch _verticalLatch;

    bool _flowActive = false;
    double _flowOpacity = 0.55;
    const ZoomWindow _flowZooms{Config::MIN_TRAFFIC_FLOW_ZOOM_LEVEL, Config::MAX_MAP_ZOOM_LEVEL};
    std::shared_ptr<ShapeCollection> _flow;
    std::shared_ptr<ImageOverlay> _flowImage;

    ZoomWindow _marketZooms{Config::MIN_TRAFFIC_MARKET_ZOOM_LEVEL, Config::MAX_TRAFFIC_MARKET_ZOOM_LEVEL};
    /// Null while the markets are off.
    std::shared_ptr<ShapeCollection> _markets;
    std::shared_ptr<ShapeCollection> _keptMarkets;

    ZoomWindow _incidentZooms{Config::MIN_TRAFFIC_INCIDENT_ZOOM_LEVEL, Config::MAX_MAP_ZOOM_LEVEL};
    std::vector<int> _incidentTypeFilter;
    /// Null while the incidents are off.
    std::shared_ptr<ShapeCollection> _incidents;
    /// The number of the latest request, whose answer alone may fill that collection.
    std::optional<quint64> _awaitedIncidents;
};

} // namespace kestrin::maplib
