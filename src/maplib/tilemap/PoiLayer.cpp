#include "maplib/tilemap/PoiLayer.h"

#include "maplib/tilemap/DefaultInfoWindow.h"
#include "maplib/tilemap/DefaultRolloverWindow.h"
#include "maplib/tilemap/ILeaderLines.h"
#include "maplib/tilemap/TileMap.h"
#include "maplib/tilemap/pois/MapIcon.h"
#include "maplib/tilemap/pois/Poi.h"
#include "maplib/util/ArrayUtil.h"
#include "runtime/input/PointerEvent.h"

#include <QPolygonF>

namespace kestrin::maplib {

namespace {

constexpr int INFO_WINDOW_DEPTH = 2;
constexpr int ROLLOVER_WINDOW_DEPTH = 3;
/// How far beyond the view an icon is made, so that it stands ready when a short drag brings it in.
constexpr double NEAR_VIEW = 64;

/// The view and its margin, in view pixels.
QRectF nearView(const TileMap& map)
{
    return QRectF(0, 0, map.width(), map.height()).adjusted(-NEAR_VIEW, -NEAR_VIEW, NEAR_VIEW, NEAR_VIEW);
}

} // namespace

PoiLayer::PoiLayer(TileMap& map)
    : _map(map), _shadowLayer(addNew<DisplayContainer>()), _iconLayer(addNew<DisplayContainer>())
{
    setDoubleClickEnabled(true);
    setInfoWindow(std::make_shared<DefaultInfoWindow>(map));
    setRolloverWindow(std::make_shared<DefaultRolloverWindow>(map));
    map.addEventListener(TileMapEvent::SCROLL_MAP, this, &PoiLayer::onScroll);
}

PoiLayer::~PoiLayer() = default;

void PoiLayer::add(const std::shared_ptr<Poi>& poi, PoiDepthType depthType)
{
    if (!poi || _entryOf.contains(poi.get())) {
        return;
    }
    const auto at = depthType == PoiDepthType::SORT_BY_LAT
                        ? std::next(_entries.begin(), depthByLatitude(poi->latLng().lat()))
                        : _entries.end();
    const auto entry = _entries.insert(at, Entry{poi});
    _entryOf[poi.get()] = entry;
    if (poi->hasIcon() || isNearView(*poi)) {
        entry->icon = iconOf(*poi);
        place(*poi, {});
        stand(entry, at == _entries.end() ? _iconLayer->numChildren() : iconIndexOf(entry));
    } else {
        ++_iconless;
    }
    poi->setMap(&_map);
    _map.updateDeclutter();
}

void PoiLayer::remove(Poi& poi, bool fireEvent)
{
    const auto found = _entryOf.find(&poi);
    if (found == _entryOf.end()) {
        return;
    }
    const Entry entry = std::move(*found->second);
    _entries.erase(found->second);
    _entryOf.erase(found);

    if (!entry.icon) {
        --_iconless;
    }
    const auto former = takeAway(entry);
    if (const auto leaderLines = _map.leaderLines()) {
        leaderLines->removeLine(poi);
    }
    if (fireEvent) {
        TileMapEvent removed(TileMapEvent::SHAPE_REMOVED);
        removed.setShape(entry.poi);
        _map.dispatchEvent(removed);
    }
    poi.setMap(nullptr);
    closeWindowsOf(poi);
    // Only now, as leaving the map has hidden the POI's icons, may another POI show the icon as its own.
    if (former) {
        handOver(*former);
    }
    _map.updateDeclutter();
}

void PoiLayer::update(Poi& poi)
{
    const auto found = _entryOf.find(&poi);
    if (found == _entryOf.end() || _makingIcon) {
        return;
    }
    if (placesIconOf(poi)) {
        // Making the icon comes back here through its POI, which then has it.
        place(poi, poi.dragOffset().value_or(QPointF()));
        swapChangedObjects(found->second);
    }
}

bool PoiLayer::placesIconOf(const Poi& poi) const
{
    return holds(poi) && (poi.hasIcon() || isNearView(poi));
}

void PoiLayer::handOverAll()
{
    // The POIs stay on this map as it ends, and none of them may have an icon placed here again.
    const Entries entries = std::exchange(_entries, {});
    _entryOf.clear();
    for (const Entry& entry : entries) {
        if (const auto former = takeAway(entry)) {
            handOver(*former);
        }
    }
}

void PoiLayer::updateAll()
{
    for (const Entry& entry : _entries) {
        if (standsHere(entry)) {
            place(*entry.poi, entry.poi->dragOffset().value_or(QPointF()));
        }
    }
    showIconsNearView();
    if (const auto leaderLines = _map.leaderLines()) {
        leaderLines->drawAllLines();
    }
    _rolloverWindow->hide();

    // Under a projection every step of a slide comes here, and the window has to follow its POI.
    Poi* opener = _infoWindow->getOpener();
    if (opener && _map.showingProjection() && _map.isSliding()) {
        opener->showInfoWindow();
    } else {
        _infoWindow->hide();
    }
}

std::vector<std::shared_ptr<Poi>> PoiLayer::pois() const
{
    std::vector<std::shared_ptr<Poi>> pois;
    std::ranges::transform(_entries, std::back_inserter(pois), &Entry::poi);
    return pois;
}

std::vector<LatLng> PoiLayer::positions() const
{
    std::vector<LatLng> positions;
    std::ranges::transform(_entries, std::back_inserter(positions),
                           [](const Entry& entry) { return entry.poi->latLng(); });
    return positions;
}

int PoiLayer::depthByLatitude(double latitude) const
{
    const int depth = ArrayUtil::findInsertPosition(positions(), [&](const LatLng& listed, int, const auto&) {
        return listed.lat() > latitude ? -1 : 1;
    });
    return depth < 0 ? int(_entries.size()) : depth;
}

int PoiLayer::iconIndexOf(Entries::const_iterator entry) const
{
    // An icon that stands elsewhere takes no place here, and the entry's own may be about to move.
    return int(std::count_if(_entries.cbegin(), entry, [&](const Entry& before) {
        return before.icon != entry->icon && standsHere(before);
    }));
}

bool PoiLayer::standsHere(const Entry& entry) const
{
    return entry.icon && entry.icon->parent() == _iconLayer.get() &&
           entry.icon->standsFor() == entry.poi.get();
}

void PoiLayer::stand(Entries::iterator entry, int index)
{
    entry->shadow = entry->icon->shadow();
    _iconLayer->addChildAt(entry->icon, index);
    entry->icon->setStandsFor(entry->poi.get());
    if (entry->icon->isHeldByOthersThan(*entry->poi)) {
        entry->poi->lendTo(*entry->icon);
    }
    putShadow(*entry);
}

void PoiLayer::putShadow(const Entry& entry)
{
    if (entry.shadow) {
        entry.shadow->setVisible(entry.icon->isVisible());
        _shadowLayer->addChild(entry.shadow);
    }
}

std::shared_ptr<MapIcon> PoiLayer::takeAway(const Entry& entry)
{
    // An icon that another POI placed since stands for that one now, with its shadow.
    const Poi* standing = entry.icon ? entry.icon->standsFor() : nullptr;
    if (!entry.icon || (standing && standing != entry.poi.get())) {
        return nullptr;
    }
    // Other code may have taken the icon away, and then the shadow goes all the same.
    const bool stood = standsHere(entry);
    entry.icon->setStandsFor(nullptr);
    _iconLayer->removeChild(*entry.icon);
    if (entry.shadow) {
        _shadowLayer->removeChild(*entry.shadow);
    }
    return stood ? entry.icon : nullptr;
}

void PoiLayer::handOver(MapIcon& icon)
{
    // Of the POIs that show the icon and have a map place it, the last to take it has it, as a display object
    // has one place. One whose map places nothing for it would leave the icon nowhere.
    const auto holders = icon.holders();
    for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder) {
        Poi* poi = holder->get();
        if (poi && poi->shows(icon) && poi->map() && poi->map()->poiLayer().placesIconOf(*poi)) {
            poi->takeOver(icon);
            return;
        }
    }
}

std::shared_ptr<MapIcon> PoiLayer::iconOf(const Poi& poi)
{
    // A POI that knows its map would ask to be placed as it makes its icon, before its entry is ready.
    _makingIcon = true;
    auto icon = poi.icon();
    _makingIcon = false;
    return icon;
}

void PoiLayer::place(const Poi& poi, QPointF displacement) const
{
    MapIcon& icon = *poi.icon();
    icon.moveTo(_map.llToPixWithDragOffset(poi.latLng()) + icon.anchorOffset() - displacement);
}

std::optional<QRectF> PoiLayer::nearViewArea() const
{
    if (_map.showingProjection()) {
        return std::nullopt;
    }
    // A turned view reaches furthest at its corners, so the area is the one that holds all four.
    const QRectF near = nearView(_map);
    QPolygonF corners;
    for (const QPointF corner : {near.topLeft(), near.topRight(), near.bottomRight(), near.bottomLeft()}) {
        const LatLng position = _map.pixToLL(corner, false);
        corners << QPointF(position.lng(), position.lat());
    }
    return corners.boundingRect();
}

bool PoiLayer::isNearView(const Poi& poi, const std::optional<QRectF>& area) const
{
    const LatLng position = poi.latLng();
    if (area) {
        return area->contains(position.lng(), position.lat());
    }
    return nearView(_map).contains(_map.llToPix(position));
}

void PoiLayer::showIconsNearView()
{
    _lookedAt = _map.dragOffset();
    if (_iconless == 0) {
        return;
    }
    // Hundreds of icons may come near at a step of a drag, so they go into the layer in one pass.
    std::vector<std::pair<int, std::shared_ptr<DisplayObject>>> icons;
    std::vector<std::shared_ptr<DisplayObject>> shadows;
    std::vector<Entries::iterator> shared;
    const auto area = nearViewArea();
    int index = 0;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (!entry->icon && (entry->poi->hasIcon() || isNearView(*entry->poi, area))) {
            entry->icon = iconOf(*entry->poi);
            place(*entry->poi, entry->poi->dragOffset().value_or(QPointF()));
            --_iconless;
            // An icon that other POIs hold may stand elsewhere already, or come up twice here.
            if (entry->icon->isHeldByOthersThan(*entry->poi)) {
                shared.push_back(entry);
                continue;
            }
            entry->shadow = entry->icon->shadow();
            entry->icon->setStandsFor(entry->poi.get());
            icons.emplace_back(index++, entry->icon);
            if (entry->shadow) {
                shadows.push_back(entry->shadow);
            }
        } else if (standsHere(*entry)) {
            ++index;
        }
    }
    _iconLayer->addChildrenAt(std::move(icons));
    for (auto& shadow : shadows) {
        _shadowLayer->addChild(std::move(shadow));
    }
    for (const auto entry : shared) {
        stand(entry, iconIndexOf(entry));
    }
}

void PoiLayer::onScroll()
{
    const QPointF moved = _map.dragOffset() - _lookedAt;
    if (_iconless > 0 && std::max(std::abs(moved.x()), std::abs(moved.y())) >= NEAR_VIEW / 2) {
        showIconsNearView();
    }
}

void PoiLayer::swapChangedObjects(Entries::iterator entry)
{
    const auto icon = entry->poi->icon();
    // The icon may have been placed for another POI since, and this one's placing takes it back.
    if (icon != entry->icon || !standsHere(*entry)) {
        if (!entry->icon) {
            --_iconless;
        }
        const auto former = takeAway(*entry);
        entry->icon = icon;
        stand(entry, iconIndexOf(entry));
        if (former && former != icon) {
            handOver(*former);
        }
        return;
    }
    if (icon->shadow() == entry->shadow) {
        return;
    }
    if (entry->shadow) {
        _shadowLayer->removeChild(*entry->shadow);
    }
    entry->shadow = icon->shadow();
    putShadow(*entry);
}

void PoiLayer::useSystemCursorOver(EventDispatcher& source)
{
    source.addEventListener(PointerEvent::ROLL_OVER, this, &PoiLayer::onRollOverShape);
    source.addEventListener(PointerEvent::ROLL_OUT, this, &PoiLayer::onRollOutOfShape);
}

void PoiLayer::onRollOverShape()
{
    if (_rolloversEnabled) {
        _map.defaultCursor();
    }
}

void PoiLayer::onRollOutOfShape()
{
    if (_rolloversEnabled) {
        _map.resetCursor();
    }
}

void PoiLayer::onPoiPointer(const PointerEvent& event)
{
    if (event.is(PointerEvent::CLICK)) {
        _map.onClick(event);
    } else if (event.is(PointerEvent::DOUBLE_CLICK)) {
        _map.onDoubleClick(event);
    } else if (event.is(PointerEvent::ROLL_OVER)) {
        onRollOverShape();
    } else if (event.is(PointerEvent::ROLL_OUT)) {
        onRollOutOfShape();
    }
}

void PoiLayer::applyZoomWindows() const
{
    for (const Entry& entry : _entries) {
        entry.poi->applyZoomWindow();
    }
}

void PoiLayer::closeWindowsOf(const Poi& poi)
{
    if (_rolloverWindow->opener() == &poi) {
        _rolloverWindow->hide();
    }
    if (_infoWindow->getOpener() == &poi) {
        _infoWindow->hide();
    }
}

template <class Window>
void PoiLayer::adopt(std::shared_ptr<Window>& slot, std::shared_ptr<Window> window, int depth)
{
    window->hide();
    if (const auto former = std::exchange(slot, window)) {
        former->hide();
        former->removeEventListeners(this);
        former->setMap(nullptr);
        removeChild(*former);
    }
    window->setMap(&_map);
    useSystemCursorOver(*window);
    addChildAt(std::move(window), depth);
}

void PoiLayer::setInfoWindow(std::shared_ptr<InfoWindow> window)
{
    if (!window || window == _infoWindow) {
        return;
    }
    adopt(_infoWindow, std::move(window), INFO_WINDOW_DEPTH);
    _infoWindow->addEventListener(InfoWindowEvent::OPENED, this, &PoiLayer::onInfoWindowOpen);
    _infoWindow->addEventListener(InfoWindowEvent::CLOSED, this, [this] {
        _map.dispatchEvent(TileMapEvent(TileMapEvent::INFOWINDOW_CLOSE));
    });
    for (const Entry& entry : _entries) {
        entry.poi->setInfoWindow(_infoWindow);
    }
}

void PoiLayer::setRolloverWindow(std::shared_ptr<RolloverWindow> window)
{
    if (!window || window == _rolloverWindow) {
        return;
    }
    adopt(_rolloverWindow, std::move(window), ROLLOVER_WINDOW_DEPTH);
    for (const Entry& entry : _entries) {
        entry.poi->setRolloverWindow(_rolloverWindow);
    }
}

void PoiLayer::onInfoWindowOpen()
{
    _map.dispatchEvent(TileMapEvent(TileMapEvent::INFOWINDOW_OPEN));
    const Poi* opener = _infoWindow->getOpener();
    if (opener && _map.isMobile() && _mobileInfoWindowCenter) {
        _map.slideMapToLatLng(opener->latLng());
    }
}

void PoiLayer::openInfoWindow(QPointF point)
{
    const auto holder = std::make_shared<Poi>(_map.pixToLL(point), std::make_shared<MapIcon>());
    add(holder);
    holder->setRolloverAndInfoTitleText(_infoTitle);
    holder->setInfoContent(_infoContent);
    holder->showInfoWindow();
}

void PoiLayer::rememberInfoWindow()
{
    if (!_infoWindow->isHidden()) {
        _rememberedAnchor = _infoWindow->pointXY().value_or(QPointF()) + _map.dragOffset();
    }
}

void PoiLayer::restoreInfoWindow()
{
    const auto anchor = std::exchange(_rememberedAnchor, std::nullopt);
    if (anchor && _infoWindow->isHidden()) {
        _infoWindow->setPointXY(*anchor - _map.dragOffset());
        _infoWindow->show();
    }
}

} // namespace kestrin::maplib
