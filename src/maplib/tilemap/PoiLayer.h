#pragma once

#include "maplib/LatLng.h"
#include "maplib/tilemap/WindowContent.h"
#include "maplib/tilemap/pois/PoiDepthType.h"
#include "runtime/display/DisplayContainer.h"

#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kestrin {
class PointerEvent;
}

namespace kestrin::maplib {

class InfoWindow;
class MapIcon;
class Poi;
class RolloverWindow;
class TileMap;

/// The layer of a map view that shows, bottom first, the POIs' shadows, their icons, the info window and the
/// rollover window. It scrolls with the map, and hands the clicks on its POIs to the map.
class PoiLayer : public DisplayContainer {
public:
    /// Makes the default windows. Of the map it needs no more than `isMobile` yet.
    explicit PoiLayer(TileMap& map);
    ~PoiLayer() override;

    /// Ignores a POI that is here already.
    void add(const std::shared_ptr<Poi>& poi, PoiDepthType depthType = PoiDepthType::ADD_TO_TOP);
    void remove(Poi& poi, bool fireEvent);
    /// Places one POI anew and swaps in a changed icon or shadow.
    void update(Poi& poi);
    /// Places all POIs anew and closes both windows.
    void updateAll();

    bool holds(const Poi& poi) const { return _entryOf.contains(&poi); }
    /// Whether the layer holds the POI and places its icon, which it does not for one off the view whose
    /// icon is still to be made.
    bool placesIconOf(const Poi& poi) const;
    /// As the map ends: hands each icon that stands here to a POI that places it on another map.
    void handOverAll();
    /// Bottom first.
    std::vector<std::shared_ptr<Poi>> pois() const;
    std::vector<LatLng> positions() const;
    DisplayContainer& shadowLayer() const { return *_shadowLayer; }
    DisplayContainer& iconLayer() const { return *_iconLayer; }

    /// Both setters ignore null.
    const std::shared_ptr<InfoWindow>& infoWindow() const { return _infoWindow; }
    void setInfoWindow(std::shared_ptr<InfoWindow> window);
    const std::shared_ptr<RolloverWindow>& rolloverWindow() const { return _rolloverWindow; }
    void setRolloverWindow(std::shared_ptr<RolloverWindow> window);

    bool rolloversEnabled() const { return _rolloversEnabled; }
    void setRolloversEnabled(bool enabled) { _rolloversEnabled = enabled; }
    bool mobileInfoWindowCenter() const { return _mobileInfoWindowCenter; }
    void setMobileInfoWindowCenter(bool center) { _mobileInfoWindowCenter = center; }

    void setInfoTitle(const QString& title) { _infoTitle = title; }
    void setInfoContent(WindowContent content) { _infoContent = std::move(content); }
    /// Opens the info window at a view pixel, through an invisible POI that stays on the map.
    void openInfoWindow(QPointF point);

    /// What the map does when a POI on it is clicked or rolled over, which the POI tells it.
    void onPoiPointer(const PointerEvent& event);
    /// Shows or hides each POI by its own zoom window.
    void applyZoomWindows() const;

    /// Carry an open info window across a rebuild that leaves the view where it is: the first is called
    /// while the drag offset still stands, the second at the end of the rebuild.
    void rememberInfoWindow();
    void restoreInfoWindow();

private:
    /// A POI with the objects that the layers showed for it last. A POI that makes its icon when first needed
    /// has none here while it lies off the view; one whose icon another POI has had placed since keeps it
    /// here, not showing it.
    struct Entry {
        std::shared_ptr<Poi> poi;
        std::shared_ptr<MapIcon> icon;
        std::shared_ptr<DisplayObject> shadow;
    };
    using Entries = std::list<Entry>;

    int depthByLatitude(double latitude) const;
    /// The place among the icons of the layer that the entry's icon takes.
    int iconIndexOf(Entries::const_iterator entry) const;
    /// Whether the entry's icon shows here for its POI, not for another that holds it too.
    bool standsHere(const Entry& entry) const;
    /// Shows the entry's icon at that place for its POI, with its shadow above the other shadows, taking
    /// them from wherever they stood.
    void stand(Entries::iterator entry, int index);
    void putShadow(const Entry& entry);
    /// Takes the entry's icon and shadow out of the layers, unless they stand for another POI, and returns
    /// the icon if it stood here.
    std::shared_ptr<MapIcon> takeAway(const Entry& entry);
    /// Has an icon that stands for no POI now placed for the last to take it of the others that place it on
    /// a map, if there is one.
    static void handOver(MapIcon& icon);
    /// The POI's icon, made now if it waits; the caller places it.
    std::shared_ptr<MapIcon> iconOf(const Poi& poi);
    void place(const Poi& poi, QPointF displacement) const;
    /// A rectangle of longitudes and latitudes that holds the view and its margin, turned or not; none under
    /// a projection, where a position is placed pixel by pixel.
    std::optional<QRectF> nearViewArea() const;
    /// Through the area when there is one, as that is quicker for many POIs than placing each.
    bool isNearView(const Poi& poi, const std::optional<QRectF>& area = std::nullopt) const;
    /// Makes and places the icons of the POIs that have come near the view.
    void showIconsNearView();
    void onScroll();
    void swapChangedObjects(Entries::iterator entry);
    void useSystemCursorOver(EventDispatcher& source);
    void onRollOverShape();
    void onRollOutOfShape();
    void closeWindowsOf(const Poi& poi);
    template <class Window>
    void adopt(std::shared_ptr<Window>& slot, std::shared_ptr<Window> window, int depth);
    void onInfoWindowOpen();

    TileMap& _map;
    std::shared_ptr<DisplayContainer> _shadowLayer;
    std::shared_ptr<DisplayContainer> _iconLayer;
    Entries _entries;
    std::unordered_map<const Poi*, Entries::iterator> _entryOf;
    /// The entries without an icon, and the drag offset at which they were last looked at.
    int _iconless = 0;
    QPointF _lookedAt;
    bool _makingIcon = false;

    std::shared_ptr<InfoWindow> _infoWindow;
    std::shared_ptr<RolloverWindow> _rolloverWindow;
    bool _rolloversEnabled = true;
    bool _mobileInfoWindowCenter = true;
    QString _infoTitle;
    WindowContent _infoContent;
    /// The view pixel of the info window that is to be shown again.
    std::optional<QPointF> _rememberedAnchor;
};

} // namespace kestrin::maplib
